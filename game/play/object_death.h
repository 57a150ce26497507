// The two ways a moving object dies: an enemy (or any plain object) bursts
// into grey dots and is gone for the rest of the stage; the ball bursts into
// magenta dots and puts the stage into its dying state.
#pragma once

#include "play/play_state.h"

void burstAndDie(PlayState& s, GameObject& obj);
void ballDies(PlayState& s, Ball& b);
