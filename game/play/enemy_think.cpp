#include "play/enemy_think.h"

#include "play/motion.h"

namespace {

constexpr int32_t kJumpingAi = 1;

} // namespace

void Enemy::think(PlayState&) { enemyThink(*this); }

void enemyThink(GameObject& enemy)
{
    if (enemy.aiType == kJumpingAi && enemy.onGround) {
        enemy.jumpSpeed = float(enemy.aiFlag1);
        enemy.jumping = true;
        enemy.onGround = false;
    }
    // Friction has already taken 0.1 this step, so a walker at top speed
    // loses it and gains it back every step.
    accelerateToward(enemy, enemy.direction);
}
