#include "play/enemy_respawn.h"

namespace {

constexpr int32_t kStandingSequence = 0;

} // namespace

// Being alive, standing and the vertical speeds are left as they were.
void respawnEnemy(GameObject& enemy)
{
    enemy.x = float(enemy.spawnX);
    enemy.y = float(enemy.spawnY);
    enemy.falling = false;
    enemy.jumping = false;
    enemy.vx = 0;
    enemy.lastTurnTile = 0;
    enemy.direction = enemy.spawnDirection;
    enemy.anim.playAnim(kStandingSequence);
}
