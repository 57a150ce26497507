// Scripted input and ticks for driving the game's loops without a window or
// real time, on the headless platform in use (one of its own when the game
// runs on another): each poll takes the next step of the script (nothing
// pressed once it runs out), and each shown frame hands the loop a batch of
// ticks. A new script starts with no steps and nothing counted; the
// platform's pace and frame limit come back when it ends.
#pragma once

#include "platform/timer.h"
#include "support/platform/headless_platform.h"

#include <memory>

class InputScript {
public:
    explicit InputScript(int ticksPerFrame = 1)
        : own_(dynamic_cast<HeadlessPlatform*>(&platform()) ? nullptr : std::make_unique<HeadlessPlatform>()),
          headless_(dynamic_cast<HeadlessPlatform&>(platform())), polls(headless_.polls), frames(headless_.frames),
          ticksBefore_(headless_.ticksPerFrame), limitBefore_(headless_.frameLimit)
    {
        headless_.script.clear();
        headless_.ticksPerFrame = ticksPerFrame;
        headless_.frameLimit = 1000;
        polls = frames = 0;
    }
    ~InputScript()
    {
        headless_.script.clear();
        headless_.ticksPerFrame = ticksBefore_;
        headless_.frameLimit = limitBefore_;
        tickCounter = 0;
    }
    InputScript(const InputScript&) = delete;
    InputScript& operator=(const InputScript&) = delete;

    // One logic step with these keys and buttons down.
    void step(const Press& press = {}) { headless_.step(press); }
    void steps(int n, const Press& press = {}) { headless_.steps(n, press); }

private:
    std::unique_ptr<HeadlessPlatform> own_;
    HeadlessPlatform& headless_;

public:
    int& polls;
    int& frames;

private:
    int ticksBefore_;
    int limitBefore_;
};
