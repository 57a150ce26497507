#include "fps.h"

#include "ticks.h"

FpsCounter fpsCounter;

void startFps()
{
    fpsCounter.startTick = GetTickCount();
    fpsCounter.frames = 0;
    fpsCounter.fps = 0.0f;
}

void updateFps()
{
    // Unsigned subtraction keeps the interval right across the tick count's wrap.
    const double elapsed = double(GetTickCount() - fpsCounter.startTick) * 0.001;
    if (elapsed >= 1.0) {
        fpsCounter.fps = float(fpsCounter.frames / elapsed);
        fpsCounter.frames = 0;
        fpsCounter.startTick = GetTickCount();
    } else {
        ++fpsCounter.frames;
    }
}
