// The input of one logic step. Each step takes one snapshot of the keyboard
// and the joystick from the platform (platform/platform.h).
#pragma once

#include <array>

struct InputSnapshot {
    // Indexed by the graphics library's scancodes (KEY_ENTER, KEY_ESC, ...).
    std::array<bool, 128> keys{};
    bool joystickPresent = false;
    bool stickLeft = false, stickRight = false, stickUp = false, stickDown = false;
    // As many as the graphics library can report for one joystick.
    std::array<bool, 32> joyButtons{};
};

// The snapshot of the current logic step.
extern InputSnapshot currentInput;

// Polls the joystick once and takes a new snapshot into currentInput.
void pollInput();
