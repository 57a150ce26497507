// Everything the game asks of the machine, behind one interface: the
// graphics mode, showing a finished frame, the tick interrupt, the key and
// joystick state, the millisecond clock, sound, and the notice that a message
// screen waits for a press. The game runs on AllegroPlatform; a run without a
// display (the headless replay, tests, benchmarks) puts another in its place.
#pragma once

#include "platform/input_state.h"
#include "platform/sound_library.h"

#include <cstdint>

struct BITMAP;

class Platform {
public:
    virtual ~Platform() = default;

    // As the library's set_gfx_mode: 0 when the mode is set.
    virtual int setGfxMode(int card, int w, int h, int virtualW, int virtualH) = 0;
    // Puts a finished page on the display; null when the mode left none. Every
    // loop of the game comes here once per frame, so a run without real time
    // gets control here to move its clock and ticks on.
    virtual void present(BITMAP* page) = 0;

    // The tick interrupt: `callback` runs `period` library timer units apart.
    virtual void installTickInterrupt(void (*callback)(), long period) = 0;
    virtual void removeTickInterrupt(void (*callback)()) = 0;

    // The keys and the first joystick as they are now.
    virtual void readInput(InputSnapshot& snapshot) = 0;
    // Milliseconds of a monotonic clock; wraps like a 32-bit tick count.
    virtual uint32_t milliseconds() = 0;

    virtual SoundLibrary& sound() = 0;

    // A message screen is up and waits for a new press, read through
    // readInput like any other. The real display has nothing to add.
    virtual void messageShown(const char* title, const char* text) = 0;
};

// The platform the game runs on: AllegroPlatform unless one was set.
Platform& platform();
// For mains and tests only; nullptr brings back AllegroPlatform. Returns the
// platform set before (nullptr when it was AllegroPlatform).
Platform* setPlatform(Platform* platform);
