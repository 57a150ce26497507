// The loop rule for loops that leave with a result decided inside a logic
// step (list menus, fades). The tick of a step is taken only once the step
// has run to its end, so the step that decides leaves its own tick pending,
// with every other one, for the loop that runs next.
#pragma once

#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"

// `step` runs once per pending tick on a fresh input snapshot and returns true
// when the loop's result is decided; `draw` fills virtualScreen for the frame
// that presentFrame then shows.
template <typename Step, typename Draw>
void runUntilDecided(Step&& step, Draw&& draw)
{
    for (;;) {
        while (tickCounter.load() > 0) {
            pollInput();
            if (step())
                return;
            takeTick();
        }
        draw();
        presentFrame();
    }
}
