// The ball meeting the enemies: the happy one bounces it, the evil one kills
// it when it reaches the ball's core, the other ball pushes it away.
#pragma once

#include "play/play_state.h"

// The state's ball against every live enemy, in table order; a dead ball
// meets nothing. Always false: nothing uses the result.
bool collideEnemies(PlayState& s);
