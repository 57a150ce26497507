// The player's ball, part of the state of play. It dies in its own way (the
// stage goes into its dying state) and picks its animation from how it moves.
#pragma once

#include "play/game_object.h"

class Ball : public GameObject {
public:
    Ball();

    void die(PlayState& s) override;
    void chooseAnim() override;
};

// The ball's boxes, fall cap, acceleration, top speed and name, stored again
// each time play starts.
void storeBallConstants(Ball& b);

// Row 16 of the ball's sheet holds its left-facing cells, row 0 the
// right-facing ones.
void setBallFacing(Ball& b);
void chooseBallAnim(Ball& b);
