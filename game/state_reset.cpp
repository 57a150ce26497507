/*
 * Calls the five folder resets one after another, each folder's own reset clearing only its state.
 */
#include "state_reset.h"

#include "data/data_state.h"
#include "platform/platform_state.h"
#include "play/play_state.h"
#include "resources/resources_state.h"
#include "screens/screens_state.h"

void resetAllGameState()
{
    resetScreensState();
    resetPlayState();
    resetDataState();
    resetResourcesState();
    resetPlatformState();
}
