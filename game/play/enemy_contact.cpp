#include "play/enemy_contact.h"

#include "common/map_format.h"
#include "data/map.h"
#include "data/statistics.h"
#include "play/placed_box.h"
#include "play/step_events.h"
#include "play/tile_probe.h"
#include "resources/sound_effects.h"

namespace {

// The sequence an enemy shows when it has bounced or caught the ball.
constexpr int32_t kHitSequence = 1;
constexpr float kBounceSpeed = 8.0f;
constexpr float kPushSpeed = 4.0f;

// A push probes the tiles, and that probe meets the enemies again, so the
// ball is pushed on one pixel per nested probe until it is clear of the
// pusher: at most 16 pixels for one pusher. Between two pushers facing each
// other it would never be clear, and every level would push both ways, so
// the pushes of one contact, nested or not, end after this many.
constexpr int32_t kMaxChainedPushes = 64;
int32_t pushDepth = 0;
int32_t pushesInChain = 0;

void bounce(PlayState& s, Ball& b, Enemy& enemy)
{
    reportSound(s, SND_JUMP);
    b.jumping = true;
    b.falling = false;
    b.jumpSpeed = kBounceSpeed;
    enemy.anim.playAnim(kHitSequence);
}

// Only the ball's core counts: an evil enemy that grazes the rim of the ball
// does nothing. A second evil enemy in the same probe finds the ball dead
// already and takes no second ball.
void catchBall(PlayState& s, Ball& b, Enemy& enemy)
{
    if (!b.alive || !overlaps(placedBox(b.hurtBox, b), placedBox(enemy.bodyBox, enemy)))
        return;
    reportBallLost(s, deathsByEnemy);
    b.die(s);
    enemy.anim.playAnim(kHitSequence);
}

// The pixel is taken back when it ended in a solid tile or beyond the map edge.
void push(PlayState& s, Ball& b, const Enemy& enemy)
{
    if (pushesInChain >= kMaxChainedPushes)
        return;
    ++pushesInChain;
    reportSound(s, SND_JUMP);
    const float step = enemy.x < b.x ? 1.0f : -1.0f;
    b.x += step;
    b.vx = step * kPushSpeed;
    ++pushDepth;
    const bool blocked = hitsTileBody(s, b, ObjectBox::body);
    --pushDepth;
    if (blocked)
        b.x -= step;
}

} // namespace

bool collideEnemies(PlayState& s)
{
    Ball& b = s.ball;
    if (!b.alive || s.mapEnemies.empty())
        return false;
    if (pushDepth == 0)
        pushesInChain = 0;
    PlacedBox ballBody = placedBox(b.bodyBox, b);
    for (std::size_t i = 0; i < s.mapEnemies.size(); ++i) {
        Enemy& enemy = s.mapEnemies[i];
        if (!enemy.alive || !overlaps(ballBody, placedBox(enemy.bodyBox, enemy)))
            continue;
        switch (enemy.type) {
        case pomrel::ENEMY_HAPPY:
            bounce(s, b, enemy);
            break;
        case pomrel::ENEMY_EVIL:
            catchBall(s, b, enemy);
            break;
        case pomrel::ENEMY_OTHER_BALL:
            push(s, b, enemy);
            break;
        default:
            break;
        }
        // A push, and anything its probe set off, may have moved the ball.
        ballBody = placedBox(b.bodyBox, b);
    }
    return false;
}
