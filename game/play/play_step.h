// One logic step of play, a function of the state of play and the player's
// intents: the controls, the clock, the ball, the enemies, the camera and
// the stage's state machine. It takes no tick, reads no key, plays no sound,
// shows nothing and reads no file: what the loop is to play, count, show or
// load comes back in its outcome (play/step_outcome.h), and the loop acts on
// it after taking the step's tick (play/play_turn.h).
#pragma once

#include "play/play_intents.h"
#include "play/play_state.h"
#include "play/step_outcome.h"

// What every run of play does before its first step, whether shown or not:
// the counters of a new game (99 balls in training), the ball's constants,
// no quit pending, the controls as at the start of a run.
void beginPlay(PlayState& s);

PlayOutcome playStep(PlayState& s, const PlayIntents& intents);
