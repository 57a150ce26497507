// The in-game message screen: a title and a text until a button is pressed,
// and a plain wait for a button over the current picture.
#pragma once

#include "platform/message_box_override.h"

#include <cstdint>
#include <functional>

// Shows the title and text on a blue screen at output resolution until a new
// press; returns what anyButton reported for that press.
int32_t messageBox(const char* title, const char* text);
// messageBox with the title "Error!".
void showError(const char* text);
// Waits for a new press while presenting virtualScreen as the caller left it.
int32_t waitForButton();
