/*
 * Turns the map's enemy records into live enemies at a stage start, and empties them along with
 * the map at its end. Each record sets the enemy's spawn point, its speeds in hundredths, its AI
 * fields and its kind's sprite sheet.
 */
#include "play/stage_enemies.h"

#include "data/map_units.h"
#include "platform/fixed_text.h"
#include "platform/video.h"
#include "resources/animation.h"
#include "resources/game_graphics.h"

namespace {

void placeEnemy(Enemy& enemy, const pomrel::EnemyRecord& r)
{
    enemy.spawnX = cellToPixel(r.x);
    // The enemy spawns two cells above its recorded row. The subtraction is done in int64 before
    // wrapped, so it cannot overflow.
    enemy.spawnY = cellToPixel(wrapped(int64_t(r.y) - 2));
    enemy.x = float(enemy.spawnX);
    enemy.y = float(enemy.spawnY);
    enemy.accel = hundredths(r.accel);
    enemy.aiFlag1 = r.aiFlag1;
    enemy.aiFlag2 = r.aiFlag2;
    enemy.aiFlag3 = r.aiFlag3;
    enemy.aiType = r.aiType;
    enemy.type = r.type;
    switch (r.type) {
    case pomrel::ENEMY_HAPPY:
        setAnim(enemy.anim, &enemyAnims[0], enemy1Bitmap, virtualScreen, 16, 16);
        break;
    case pomrel::ENEMY_EVIL:
        setAnim(enemy.anim, &enemyAnims[1], enemy2Bitmap, virtualScreen, 16, 16);
        break;
    case pomrel::ENEMY_OTHER_BALL:
        setAnim(enemy.anim, &defaultAnim, enemy3Bitmap, virtualScreen, 16, 16);
        break;
    // An unknown kind keeps the animation of the fresh Enemy that buildStageEnemies assigned.
    default:
        break;
    }
    enemy.maxSpeed = hundredths(r.maxSpeed);
    enemy.direction = r.direction;
    enemy.spawnDirection = r.direction;
    enemy.maxFallSpeed = hundredths(r.maxFallSpeed);
    enemy.alive = true;
    enemy.bodyBox = Box{0, 0, 16, 14, true};
    enemy.groundBox = Box{0, 14, 16, 1, true};
    storeText(enemy.name, "ENEMY");
}

} // namespace

void buildStageEnemies(PlayState& s, const Map& map)
{
    // assign puts a fresh Enemy in every slot, so nothing carries over from the previous stage
    // before placeEnemy fills it.
    s.mapEnemies.assign(map.enemyRecords.size(), Enemy{});
    for (std::size_t i = 0; i < s.mapEnemies.size(); ++i)
        placeEnemy(s.mapEnemies[i], map.enemyRecords[i]);
}

void freeStage()
{
    currentPlay.mapEnemies.clear();
    freeMap();
}
