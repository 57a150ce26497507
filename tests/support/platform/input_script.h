// Scripted input and ticks for driving the game's loops without a window or
// real time: each poll takes the next snapshot of the script (nothing pressed
// once it runs out), and each shown frame hands the loop a batch of ticks.
#pragma once

#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"

#include <allegro.h>

#include <deque>
#include <stdexcept>
#include <vector>

struct Press {
    std::vector<int> keys{};
    std::vector<int> buttons{};
};

inline InputSnapshot snapshotOf(const Press& press)
{
    InputSnapshot s;
    for (int k : press.keys)
        s.keys[std::size_t(k)] = true;
    for (int b : press.buttons)
        s.joyButtons[std::size_t(b)] = true;
    s.joystickPresent = !press.buttons.empty();
    return s;
}

class InputScript {
public:
    explicit InputScript(int ticksPerFrame = 1) : ticksPerFrame_(ticksPerFrame)
    {
        setInputSource([this](InputSnapshot& s) {
            ++polls;
            s = InputSnapshot{};
            if (!steps_.empty()) {
                s = steps_.front();
                steps_.pop_front();
            }
        });
        framePresentedHook = [this] {
            // A loop that never leaves would hang the test run.
            if (++frames > 1000)
                throw std::runtime_error("loop did not end");
            tickCounter += ticksPerFrame_;
        };
    }
    ~InputScript()
    {
        setInputSource({});
        framePresentedHook = nullptr;
        tickCounter = 0;
    }
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // One logic step with these keys and buttons down.
    void step(const Press& press = {}) { steps_.push_back(snapshotOf(press)); }
    void steps(int n, const Press& press = {})
    {
        for (int i = 0; i < n; ++i)
            step(press);
    }

    int polls = 0;
    int frames = 0;

private:
    int ticksPerFrame_;
    std::deque<InputSnapshot> steps_;
};
