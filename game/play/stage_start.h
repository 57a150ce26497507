// How a stage starts, and starts again after a lost ball.
#pragma once

#include "play/play_state.h"
#include "play/stage_restart.h"

// Loads currentMapFile and starts the stage in `s`: free look off, full
// clock, the ball at the start, the intro running, the stage song playing.
// False when the map cannot be loaded (its loader has reported it).
bool startStage(PlayState& s);
// Whether a started stage is there to play: set by a successful startStage,
// cleared by a failed one and when the play loop ends, so that the loop never
// runs on a map that did not load or on the remains of an earlier one.
extern bool stageReady;

// The ball's animation bound to its sheet, at a stage start.
void bindBall(Ball& ball);
