#include "play/ball.h"

#include "data/settings.h"

#include <cstring>

namespace {

// Sequences of the ball's animation list.
constexpr int32_t kStill = 0;
constexpr int32_t kRolling = 1;
constexpr int32_t kLanding = 2;
constexpr int32_t kFast = 3;
constexpr int32_t kFastest = 4;

constexpr int32_t kRightFacingRow = 0;
constexpr int32_t kLeftFacingRow = 16;

// Rising and falling look alike: the faster, the more stretched.
int32_t sequenceForSpeed(float speed)
{
    if (speed >= 8)
        return kFastest;
    if (speed >= 3)
        return kFast;
    return kStill;
}

} // namespace

Ball::Ball() { spawnDirection = 0; }

void Ball::chooseAnim() { chooseBallAnim(*this); }

void storeBallConstants(Ball& b)
{
    b.hurtBox = Box{4, 4, 8, 10, true};
    b.groundBox = Box{0, 14, 15, 1, true};
    b.bodyBox = Box{0, 0, 15, 14, true};
    b.maxFallSpeed = 28.0f;
    b.accel = 0.8f;
    b.maxSpeed = 2.0f;
    std::strcpy(b.name, "POMREL");
}

void setBallFacing(Ball& b) { b.anim.row = b.vx < 0 ? kLeftFacingRow : kRightFacingRow; }

void chooseBallAnim(Ball& b)
{
    if (!animateBall) {
        b.anim.playAnim(kStill);
        return;
    }
    setBallFacing(b);

    const bool fullSpeed = b.vx <= -2 || b.vx >= 2;
    if (b.jumping) {
        if (fullSpeed) {
            b.anim.playAnim(kRolling);
            return;
        }
        if (b.vx == 0) {
            b.anim.playAnim(sequenceForSpeed(b.jumpSpeed));
            return;
        }
    }
    if (b.falling) {
        b.anim.playAnim(sequenceForSpeed(b.fallSpeed));
        return;
    }
    // Rising while rolling slowly keeps whatever was showing.
    if (b.jumping)
        return;
    if (fullSpeed)
        b.anim.playAnim(kRolling);
    else if (b.anim.sequence != kLanding)
        b.anim.playAnim(kStill);
    // A landing started by the fall plays out.
}
