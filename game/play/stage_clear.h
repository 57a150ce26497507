// What follows the ball reaching an exit: the clear sequence with the
// completion song, the progress a game records for later games and
// training, and the move to the next stage or the end of the set.
#pragma once

#include "play/play_state.h"

// Called by the play loop in the step in which the exit was reached. In a
// game the next stage is running when it returns, or quitRequested is set at
// the end of the set; in training quitRequested is set.
void stageCleared(PlayState& s);
