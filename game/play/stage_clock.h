// The stage clock and the other death that play itself deals: both run only
// while the stage is in its intro or in play, never while the ball is dying
// or the game is over.
#pragma once

#include "play/play_state.h"

// One step of the clock: a second every 60 steps, counted in the play time;
// the song hurries for the last ten seconds, and when the clock runs out the
// ball dies.
void stepStageClock(PlayState& s);
// A ball that has dropped below the map dies.
void checkFallenBall(PlayState& s);
