// One logic step of play: the controls, the clock, the ball, the enemies,
// the map and the stage's state machine, then what a cleared stage or a
// request to quit leaves for the loop. The play loop runs one per pending
// tick, after pollInput has taken the step's snapshot.
#pragma once

#include "play/play_state.h"

enum class StepResult {
    goOn,
    ended,
    // A training attempt (or a demo being recorded or played back) has
    // reached the exit; the loop ends as for `ended`.
    cleared,
    recordDemo,
};

// What every run of play does before its first step, whether shown or not:
// the counters of a new game (99 balls in training), the ball's constants,
// no quit pending, the controls as at the start of a run.
void beginPlay(PlayState& s);

StepResult playStep(PlayState& s);
