/*
 * Resolves which Platform the game talks to: the one set by setPlatform, or else a single
 * AllegroPlatform made on the first call to platform().
 */
#include "platform/platform.h"

#include "platform/allegro_platform.h"

namespace {
Platform* chosen = nullptr;
}

Platform& platform()
{
    static AllegroPlatform allegroPlatform;
    return chosen ? *chosen : allegroPlatform;
}

Platform* setPlatform(Platform* p)
{
    Platform* const before = chosen;
    chosen = p;
    return before;
}
