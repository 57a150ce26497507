// The clear fanfare: the completion song over the still world, with "100%"
// rising from the ball when the stage's every pick-up was taken.
#pragma once

struct PlayState;

// Over `play`'s world. Frees the stage song first; the completion song is
// stopped at the end.
void playClearFanfare(const PlayState& play);
