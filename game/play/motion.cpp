#include "play/motion.h"

#include "data/map.h"
#include "play/float_to_int.h"
#include "play/tile_probe.h"

namespace {

// The sequence of the ball's animation that shows it landing.
constexpr int32_t kLandingSequence = 2;

void groundTest(PlayState& s, GameObject& obj)
{
    if (hitsTileTop(s, obj, ObjectBox::ground)) {
        obj.onGround = true;
    } else {
        obj.onGround = false;
        obj.falling = true;
        obj.fallSpeed = 0;
    }
}

} // namespace

void stepObject(PlayState& s, GameObject& obj)
{
    if (!obj.alive)
        return;
    obj.chooseAnim();
    obj.anim.stepAnim();

    if (obj.falling)
        fallStep(s, obj);
    else if (obj.jumping)
        riseStep(s, obj);
    else
        groundTest(s, obj);

    if (obj.vx != 0) {
        moveX(s, obj);
        applyFriction(obj);
    }
    obj.think(s);
}

void fallStep(PlayState& s, GameObject& obj)
{
    obj.fallSpeed += currentMap.gravity;
    if (obj.fallSpeed > obj.maxFallSpeed)
        obj.fallSpeed = obj.maxFallSpeed;

    // Below one pixel per step nothing moves yet; the speed keeps building.
    const int32_t pixels = truncateToInt(obj.fallSpeed);
    bool landed = false;
    for (int32_t i = 0; i < pixels && !landed; ++i) {
        obj.y += 1;
        landed = hitsTileTop(s, obj, ObjectBox::ground);
    }
    if (!landed)
        return;

    // A landing that ends with the body inside a tile is lifted back out.
    if (hitsTileBody(s, obj, ObjectBox::body) || hitsTileBody(s, obj, ObjectBox::ground))
        obj.y -= 1;
    if (&obj == &s.ball)
        obj.anim.playAnim(kLandingSequence);
    obj.fallSpeed = 0;
    obj.falling = false;
    obj.onGround = true;
}

void riseStep(PlayState& s, GameObject& obj)
{
    obj.jumpSpeed -= currentMap.gravity;
    // At the top of the arc the next step's ground test starts the fall.
    if (obj.jumpSpeed < 0)
        obj.jumping = false;

    const int32_t pixels = truncateToInt(obj.jumpSpeed);
    for (int32_t i = 0; i < pixels; ++i) {
        obj.y -= 1;
        if (hitsTileBody(s, obj, ObjectBox::body)) {
            // A ceiling: back out of it and drop.
            obj.y += 1;
            obj.jumping = false;
            obj.jumpSpeed = 0;
            obj.falling = true;
            obj.fallSpeed = 1.0f;
            break;
        }
    }
}

void moveX(PlayState& s, GameObject& obj)
{
    const float step = obj.vx < 0 ? -1.0f : 1.0f;
    const int32_t pixels = truncateToInt(obj.vx < 0 ? -obj.vx : obj.vx);
    for (int32_t i = 0; i < pixels; ++i) {
        obj.x += step;
        if (hitsTileBody(s, obj, ObjectBox::body) || hitsTileTop(s, obj, ObjectBox::body)) {
            obj.x -= step;
            obj.vx = 0;
            break;
        }
    }
}

void applyFriction(GameObject& obj)
{
    // Taken in double and stored as float, as `vx -= 0.1` on a float does;
    // recorded demos replay these exact values.
    if (obj.vx > 0) {
        obj.vx = float(double(obj.vx) - 0.1);
        if (obj.vx < 0)
            obj.vx = 0;
    } else {
        obj.vx = float(double(obj.vx) + 0.1);
        if (obj.vx > 0)
            obj.vx = 0;
    }
}

void accelerateToward(GameObject& obj, int32_t direction)
{
    if (direction == -1) {
        obj.vx -= obj.accel;
        if (obj.vx < -obj.maxSpeed)
            obj.vx = -obj.maxSpeed;
    } else if (direction == 1) {
        obj.vx += obj.accel;
        if (obj.vx > obj.maxSpeed)
            obj.vx = obj.maxSpeed;
    }
}
