#include "sound_library.h"

#include "platform/sound/allegro_sound_library.h"

namespace {
SoundLibrary* standIn = nullptr;
}

SoundLibrary& soundLibrary()
{
    // Built on first use so that no global constructor depends on it.
    static AllegroSoundLibrary real;
    return standIn ? *standIn : real;
}

void setSoundLibrary(SoundLibrary* library) { standIn = library; }
