/*
 * Setters for GameState; each one zeroes a step count, so a timed state or the popup runs its full
 * length.
 */
#include "play/game_state.h"

#include "play/float_to_int.h"

void setGameState(GameState& gs, int32_t state)
{
    gs.counter = 0;
    gs.state = state;
}

void resetGameState(GameState& gs)
{
    gs.counter = 0;
    gs.hurry = false;
    gs.popupOn = false;
}

void startOneUpPopup(GameState& gs, float x, float y)
{
    gs.popupX = truncateToInt(x);
    gs.popupY = y;
    gs.popupSteps = 0;
    gs.popupOn = true;
}
