/*
 * Reads directions and actions from currentInput, the snapshot that pollInput fills. A scancode or
 * button index outside the snapshot's arrays reads as up.
 */
#include "platform/input.h"

#include "platform/input_state.h"

#include <allegro.h>

// Order is confirm, back, record; readButtons and actionDown index by 0, 1, 2.
const std::array<int32_t, 3> actionKeys = {KEY_ENTER, KEY_ESC, KEY_F2};
const std::array<int32_t, 3> actionButtons = {0, 1, 2};

namespace {

bool keyDown(int32_t scancode)
{
    // keys has 128 entries, so a scancode of 200 or -1 reads as not down.
    return scancode >= 0 && std::size_t(scancode) < currentInput.keys.size() &&
           currentInput.keys[std::size_t(scancode)];
}

bool buttonDown(int32_t index)
{
    return index >= 0 && std::size_t(index) < currentInput.joyButtons.size() &&
           currentInput.joyButtons[std::size_t(index)];
}

// Either the action's joystick button or its key is enough.
bool actionDown(std::size_t action) { return buttonDown(actionButtons[action]) || keyDown(actionKeys[action]); }

} // namespace

bool upPressed() { return currentInput.stickUp || keyDown(KEY_UP); }
bool downPressed() { return currentInput.stickDown || keyDown(KEY_DOWN); }
bool leftPressed() { return currentInput.stickLeft || keyDown(KEY_LEFT); }
bool rightPressed() { return currentInput.stickRight || keyDown(KEY_RIGHT); }

void readButtons(bool& confirm, bool& back, bool& record)
{
    confirm = actionDown(0);
    back = actionDown(1);
    record = actionDown(2);
}

int32_t anyButton()
{
    // The lowest index wins: with buttons 3 and 0 down, the result is 0.
    for (std::size_t b = 0; b < currentInput.joyButtons.size(); ++b) {
        if (currentInput.joyButtons[b])
            return int32_t(b);
    }
    for (const int32_t scancode : actionKeys) {
        // Any held action key gives 1, the same value as joystick button 1.
        if (keyDown(scancode))
            return 1;
    }
    return -1;
}
