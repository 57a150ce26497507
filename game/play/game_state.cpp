#include "play/game_state.h"

#include "play/float_to_int.h"

GameState gameState;

void setGameState(int32_t state)
{
    gameState.counter = 0;
    gameState.state = state;
}

void resetGameState()
{
    gameState.counter = 0;
    gameState.hurry = false;
    gameState.popupOn = false;
}

void startOneUpPopup(float x, float y)
{
    gameState.popupX = truncateToInt(x);
    gameState.popupY = y;
    gameState.popupSteps = 0;
    gameState.popupOn = true;
}
