// The in-game message screen: a title and a text until a button is pressed.
#pragma once

#include <cstdint>
#include <functional>

int32_t messageBox(const char* title, const char* text);
// messageBox with the title "Error!".
void showError(const char* text);

// When set, messageBox hands its title and text here and returns at once.
// Tests use it to see what a loader would have shown without running the
// modal loop.
extern std::function<int32_t(const char* title, const char* text)> messageBoxOverride;
