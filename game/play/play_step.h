// One logic step of play: the controls, the clock, the ball, the enemies,
// the map and the stage's state machine, then what a cleared stage or a
// request to quit leaves for the loop. The play loop runs one per pending
// tick, after pollInput has taken the step's snapshot.
#pragma once

#include "play/play_controls.h"

enum class StepResult { goOn, ended, recordDemo };

StepResult playStep(PlayControls& controls);
