// One logic step of a moving object: its animation, then vertical and
// horizontal motion resolved one pixel at a time against the tiles, then its
// own behaviour. Speeds are pixels per step, accelerations pixels per step
// per step. Nothing here draws, so a step can run without a screen.
#pragma once

#include "play/play_state.h"

#include <cstdint>

void stepObject(PlayState& s, GameObject& obj);

// The motion parts of a step.
void fallStep(PlayState& s, GameObject& obj);
void riseStep(PlayState& s, GameObject& obj);
void moveX(PlayState& s, GameObject& obj);

// Slows vx by 0.1 toward zero without crossing it.
void applyFriction(GameObject& obj);
// Speeds the object up by its accel toward direction (-1 left, 1 right), up
// to its maxSpeed; any other direction changes nothing. The steering of the
// ball and the walking of enemies both go through here.
void accelerateToward(GameObject& obj, int32_t direction);
