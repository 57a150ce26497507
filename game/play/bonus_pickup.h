// The ball taking gold and cups: counters, sounds, sparkles, and a ball for
// every 25 gold pieces.
#pragma once

#include "play/ball.h"

// Every live pick-up that the ball's body touches is taken, in table order.
void collectBonuses(Ball& ball);
