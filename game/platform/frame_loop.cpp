#include "frame_loop.h"

#include "input_state.h"
#include "timer.h"
#include "video.h"

void runFrameLoop(const std::function<bool()>& step, const std::function<void()>& draw)
{
    for (;;) {
        while (takeTick()) {
            pollInput();
            if (!step())
                return;
        }
        draw();
        presentFrame();
    }
}
