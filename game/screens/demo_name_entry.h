// The screen that names a demo after a recorded attempt and saves it.
#pragma once

#include <cstdint>

// The scancodes the name entry reads as typed keys: below this, the letter
// keys A-Z and the digit keys 0-9.
inline constexpr int kTypedKeyCount = 37;
// readTypedKey's answer when no new key is down.
inline constexpr char kNoTypedKey = '/';

// Asks for a name and writes the demo of the attempt just played under
// "DEMOS\" + name + ".PDM". Outcome 0 the stage was cleared, 1 the ball was
// lost. An empty name or ESC saves nothing.
void saveDemo(int32_t outcome);

// The character of a newly pressed letter (lower case) or digit key, or
// kNoTypedKey. keyState holds one flag per scancode: a key reports once and
// then again only after it was up. One key per call, the lowest scancode first.
char readTypedKey(int32_t keyState[kTypedKeyCount]);

// True while ENTER, BACKSPACE, ESC or SPACE is down or any action is pressed.
bool anyConfirmKey();
