// The input seam. Each logic step takes one snapshot of the keyboard and the
// joystick; the game fills it from the graphics library, tests from a script.
#pragma once

#include <array>
#include <functional>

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

// Replaces where snapshots come from; an empty function restores the
// graphics library as the source.
void setInputSource(std::function<void(InputSnapshot&)> source);
