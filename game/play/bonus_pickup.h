// The ball taking gold and cups: counters, sounds, sparkles, and a ball for
// every 25 gold pieces.
#pragma once

#include "play/play_state.h"

// Every live pick-up that the state's ball's body touches is taken, in table
// order.
void collectBonuses(PlayState& s);
