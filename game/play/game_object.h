// The moving objects of play: the ball and the enemies share one record with
// four overridable operations. The map loader places the enemies; motion,
// contacts and drawing come with the stage play code.
#pragma once

#include "play/box.h"
#include "resources/animation.h"

#include <cstdint>

// n hundredths as a float, formed from the double product so that 80 gives
// exactly 0.8f (n * 0.01f would give 0.79999995f). Recorded demos rely on it.
inline float hundredths(int32_t n) { return float(n * 0.01); }

class GameObject {
public:
    virtual ~GameObject() = default;

    // The four operations, in slot order. Objects without a behaviour of
    // their own leave them empty.
    virtual void die() {}
    virtual void update() {}
    virtual void think() {}
    virtual void chooseAnim() {}

    AnimPlayer anim;
    char name[20] = {};
    float x = 0;
    float y = 0;
    bool falling = false;
    bool jumping = false;
    bool onGround = false;
    float fallSpeed = 0;
    float maxFallSpeed = 0;
    float jumpSpeed = 0;
    float vx = 0;
    float accel = 0;
    float maxSpeed = 0;
    bool alive = false;
    Box hurtBox;
    Box groundBox;
    Box bodyBox;
    int32_t direction = 0;
    int32_t lastTurnTile = 0;
    int32_t aiFlag1 = 0;
    int32_t aiFlag2 = 0;
    int32_t aiFlag3 = 0;
    int32_t aiType = 0;
    int32_t spawnDirection = 0;
    int32_t spawnX = 0;
    int32_t spawnY = 0;
    int32_t type = 0;
};

class Enemy : public GameObject {};
