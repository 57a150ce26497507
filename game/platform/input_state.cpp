#include "input_state.h"

#include "quit_request.h"

#include <allegro.h>

InputSnapshot currentInput;

namespace {

std::function<void(InputSnapshot&)>& inputSource()
{
    static std::function<void(InputSnapshot&)> source;
    return source;
}

void readLibraryInput(InputSnapshot& s)
{
    for (int k = 0; k < int(s.keys.size()) && k < KEY_MAX; ++k)
        s.keys[std::size_t(k)] = key[k] != 0;
    s.joystickPresent = num_joysticks > 0;
    if (!s.joystickPresent) {
        s.stickLeft = s.stickRight = s.stickUp = s.stickDown = false;
        s.joyButtons.fill(false);
        return;
    }
    poll_joystick();
    const JOYSTICK_INFO& j = joy[0];
    // The Linux driver sets the digital flags to 1, not -1: test for non-zero.
    s.stickLeft = j.stick[0].axis[0].d1 != 0;
    s.stickRight = j.stick[0].axis[0].d2 != 0;
    s.stickUp = j.stick[0].axis[1].d1 != 0;
    s.stickDown = j.stick[0].axis[1].d2 != 0;
    for (int b = 0; b < int(s.joyButtons.size()); ++b)
        s.joyButtons[std::size_t(b)] = b < j.num_buttons && j.button[b].b != 0;
}

} // namespace

void pollInput()
{
    // Every loop of the game reads input here, at the start of a step, so a
    // request to end the game leaves it between two steps.
    leaveIfQuitRequested();
    if (inputSource())
        inputSource()(currentInput);
    else
        readLibraryInput(currentInput);
}

void setInputSource(std::function<void(InputSnapshot&)> source) { inputSource() = std::move(source); }
