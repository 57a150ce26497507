// The player's ball: one global object for the whole run. It dies in its own
// way (the stage goes into its dying state) and picks its animation from how
// it moves.
#pragma once

#include "play/game_object.h"

class Ball : public GameObject {
public:
    Ball();

    void die() override;
    void chooseAnim() override;
};

extern Ball ball;

// The ball's boxes, fall cap, acceleration, top speed and name, stored again
// each time play starts.
void storeBallConstants(Ball& b);

// Row 16 of the ball's sheet holds its left-facing cells, row 0 the
// right-facing ones.
void setBallFacing(Ball& b);
void chooseBallAnim(Ball& b);
