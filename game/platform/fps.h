// Frame-rate measurement: frames are counted over roughly one second of the
// millisecond tick count, then the rate is taken and counting starts again.
#pragma once

#include <cstdint>

struct FpsCounter {
    uint32_t startTick = 0; // GetTickCount at the start of the measuring second
    int32_t frames = 0;     // frames counted in the current second
    float fps = 0.0f;       // the last measured rate
};

extern FpsCounter fpsCounter;

void startFps();
// Called once per shown frame. The frame that closes a measuring second
// is not counted.
void updateFps();
