// How a stage starts, and starts again after a lost ball.
#pragma once

#include "play/play_state.h"

// Loads currentMapFile and starts the stage in `s`: free look off, full
// clock, the ball at the start, the intro running, the stage song playing.
// False when the map cannot be loaded (its loader has reported it).
bool startStage(PlayState& s);
// Whether a started stage is there to play: set by a successful startStage,
// cleared by a failed one and when the play loop ends, so that the loop never
// runs on a map that did not load or on the remains of an earlier one.
extern bool stageReady;

// After a lost ball: the stage from its start with a full clock. Pick-ups
// taken stay taken and enemies that died stay dead.
void restartStage(PlayState& s);

// Three balls, no gold, no cups: the counters of a new game.
void newGameProgress(Progress& progress);
// The current map's full clock.
void resetStageClock(PlayState& s);

// The ball at rest, facing right, playing its first sequence.
void resetBall(Ball& ball);
// Every tile and pick-up plays its first sequence from its first frame.
void resetObjectAnims(PlayState& s);
