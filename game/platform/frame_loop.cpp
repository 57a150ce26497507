/*
 * Puts the loop rule over the shared tick counter: runTickLoop does the stepping, and runFrameLoop
 * adds drawing and presenting.
 */
#include "frame_loop.h"

#include "input_state.h"
#include "timer.h"
#include "video.h"

void runFrameLoop(const std::function<bool()>& step, const std::function<void()>& draw)
{
    // Here afterTick never ends the loop.
    runFrameLoop(
        step, [] { return false; }, draw);
}

void runFrameLoop(const std::function<bool()>& step, const std::function<bool()>& afterTick,
                  const std::function<void()>& draw)
{
    runTickLoop(step, afterTick, [&draw] {
        draw();
        presentFrame();
    });
}

void runTickLoop(const std::function<bool()>& step, const std::function<bool()>& afterTick,
                 const std::function<void()>& frame)
{
    for (;;) {
        // With three ticks pending, three steps run before one frame; with none, frames follow
        // each other without a wait.
        while (tickCounter.load() > 0) {
            pollInput();
            if (step())
                return;
            takeTick();
            if (afterTick())
                return;
        }
        frame();
    }
}
