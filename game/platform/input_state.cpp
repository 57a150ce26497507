#include "input_state.h"

#include "platform/platform.h"
#include "quit_request.h"

InputSnapshot currentInput;

void pollInput()
{
    // Every loop of the game reads input here, at the start of a step, so a
    // request to end the game leaves it between two steps.
    leaveIfQuitRequested();
    platform().readInput(currentInput);
}
