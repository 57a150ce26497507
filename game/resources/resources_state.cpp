#include "resources/resources_state.h"

#include "resources/sound.h"

void resetResourcesState() { soundAvailable = false; }
