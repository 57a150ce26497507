// The game's controls, read from the snapshot of the current logic step:
// four directions (arrow keys or the stick) and three actions (a key or a
// joystick button each). Everything here reports what is down right now;
// telling a new press from a held one is the job of HeldFlag.
#pragma once

#include <array>
#include <cstdint>

// confirm, back, record: ENTER, ESC, F2 and joystick buttons 0, 1, 2.
extern const std::array<int32_t, 3> actionKeys;
extern const std::array<int32_t, 3> actionButtons;

bool upPressed();
bool downPressed();
bool leftPressed();
bool rightPressed();

void readButtons(bool& confirm, bool& back, bool& record);

// The index of the first joystick button that is down; else 1 when any
// action key is held (whichever it is); else -1.
int32_t anyButton();
