// The game's platform: the Allegro library on a real display, its sound
// through AllegroSoundLibrary.
#pragma once

#include "platform/platform.h"

class AllegroPlatform : public Platform {
public:
    int setGfxMode(int card, int w, int h, int virtualW, int virtualH) override;
    void present(BITMAP* page) override;
    void installTickInterrupt(void (*callback)(), long period) override;
    void removeTickInterrupt(void (*callback)()) override;
    void readInput(InputSnapshot& snapshot) override;
    uint32_t milliseconds() override;
    SoundLibrary& sound() override;
    void messageShown(const char*, const char*) override {}
};
