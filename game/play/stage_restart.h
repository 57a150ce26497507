// The parts of a stage start that a step also runs when it starts the stage
// again after a lost ball: pure changes of the state of play.
#pragma once

#include "play/play_state.h"

// After a lost ball, within the step: the stage from its start with a full
// clock. Pick-ups taken stay taken and enemies that died stay dead.
void restartStage(PlayState& s);

// Three balls, no gold, no cups: the counters of a new game.
void newGameProgress(Progress& progress);
// The current map's full clock.
void resetStageClock(PlayState& s);
// The ball alive at the map's start.
void placeBallAtStart(Ball& ball);
// The ball at rest, facing right, playing its first sequence.
void resetBall(Ball& ball);
// Every tile and pick-up plays its first sequence from its first frame.
void resetObjectAnims(PlayState& s);
