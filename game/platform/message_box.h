// The in-game message screen: a title and a text until a button is pressed,
// and a plain wait for a button over the current picture.
#pragma once

#include <cstdint>

// Shows the title and text on a blue screen at output resolution until a new
// press; returns what anyButton reported for that press.
int32_t messageBox(const char* title, const char* text);
// messageBox with the title "Error!".
void showError(const char* text);
// Waits for a new press while presenting virtualScreen as the caller left it.
int32_t waitForButton();

// While one exists, message screens are not shown: their title and text go
// to the log and messageBox returns 0 at once. Play without a display uses it
// so that a loader that cannot read its file goes on instead of waiting for a
// key nobody can press.
class MessagesToLog {
public:
    MessagesToLog();
    ~MessagesToLog();
    MessagesToLog(const MessagesToLog&) = delete;
    MessagesToLog& operator=(const MessagesToLog&) = delete;
};
