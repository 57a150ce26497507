#include "sound_library.h"

#include "platform/platform.h"

// Uses whichever platform platform() returns at the time of each call.
SoundLibrary& soundLibrary() { return platform().sound(); }
