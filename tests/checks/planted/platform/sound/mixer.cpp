#include "platform/sound/mixer.h"
#include "resources/sound.h"
