// After a cleared stage: the next stage of the set, or the end of the set
// with its ending scene.
#pragma once

#include "play/play_state.h"

// In training the attempt ends. In a game the next stage starts, keeping
// balls, gold and cups; after the last stage the cleared game is counted,
// the extra stages may unlock, the ending plays and the game ends.
void nextStage(PlayState& s);
