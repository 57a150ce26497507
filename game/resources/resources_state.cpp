/*
 * Returns sound availability and animation bindings to fresh-process state.
 */
#include "resources/resources_state.h"

#include "resources/animation.h"
#include "resources/sound.h"

void resetResourcesState()
{
    soundAvailable = false;
    resetAnimBindings();
}
