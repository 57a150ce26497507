// The system message box of the start-up failure. A graphics-library message
// window would block a run without a display, so the message goes to
// standard error as "caption: text".
// MessageBoxA keeps the Windows name only: it shows no window, has no buttons,
// does not wait for the player and returns nothing.
#pragma once

void MessageBoxA(const char* text, const char* caption);
