// How the parts of a play step report what happened to the loop: each adds
// to the state's stepEvents, in order, and the step hands them over in its
// outcome (play/step_outcome.h).
#pragma once

#include "data/statistics.h"
#include "play/play_state.h"

void reportSound(PlayState& s, int sound);
void reportSongSpeed(PlayState& s, float speed);
void reportBallLost(PlayState& s, DeathCause cause);
void reportPlaySecond(PlayState& s);
// A fade over the world: the state as it is now goes with it.
void reportWorldFade(PlayState& s, PlayEvent::Kind fade);
void reportFadeOut(PlayState& s);
void reportNameDemo(PlayState& s, int32_t outcome);
void reportExitReached(PlayState& s);
