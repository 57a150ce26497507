#include "play/pending_play.h"

#include "common/map_format.h"
#include "data/map.h"
#include "data/statistics.h"
#include "platform/utilities.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/camera.h"
#include "play/play_globals.h"
#include "play/stage_start.h"

namespace pending {

void touchTile(int32_t tileIndex, GameObject& obj)
{
    const Tile& tile = currentMap.mapTiles[tileIndex];
    if (tile.type == pomrel::TILE_DEADLY) {
        countBallLost(deathsByOther);
        obj.die();
    }
    else if (tile.type == pomrel::TILE_EXIT && &obj == &ball)
        stageClear = true;
}

void collectBonuses(Ball& b)
{
    if (!currentMap.bonuses)
        return;
    const int32_t x = int32_t(b.x) + b.bodyBox.x, y = int32_t(b.y) + b.bodyBox.y;
    for (int32_t i = 0; i < currentMap.bonusCount; ++i) {
        Bonus& bonus = currentMap.bonuses[i];
        const int32_t h = bonus.bitmap ? bonus.bitmap->h : 16;
        if (!bonus.alive || !rectsOverlap(x, y, b.bodyBox.w, b.bodyBox.h, bonus.x, bonus.y, 16, h))
            continue;
        bonus.alive = false;
        ++progress.bonusesTaken;
        if (bonus.isCup) {
            ++progress.cups;
            progress.cupFound = true;
        } else {
            ++progress.goldTaken;
            if (++progress.gold == 25) {
                progress.gold = 0;
                ++progress.lives;
            }
        }
    }
}

bool collideEnemies(Ball&) { return false; }

void respawnEnemy(GameObject& enemy)
{
    enemy.x = float(enemy.spawnX);
    enemy.y = float(enemy.spawnY);
}

GameState gameState;

void setGameState(int32_t state)
{
    gameState.counter = 0;
    gameState.state = state;
}

void resetGameState()
{
    gameState.counter = 0;
    gameState.hurry = false;
    gameState.popupOn = false;
}

void stepGameState(GameState& gs)
{
    switch (gs.state) {
    case STATE_INTRO:
        if (++gs.counter == 120)
            gs.state = STATE_PLAY;
        break;
    case STATE_DYING:
        if (++gs.counter < 100)
            break;
        if (!trainingMode)
            --progress.lives;
        if (progress.lives == 0) {
            setGameState(STATE_GAME_OVER);
        } else if (inputMode != INPUT_PLAY) {
            quitRequested = true;
            inputMode = INPUT_PLAY;
        } else {
            restartStage();
            stepMap(currentMap);
            setGameState(STATE_PLAY);
        }
        break;
    case STATE_GAME_OVER:
        if (++gs.counter == 200)
            quitRequested = true;
        break;
    default:
        break;
    }
}

void drawCounters() {}
void drawOverlay(const GameState&) {}
void drawBeginnersNotes(BITMAP*, int, int) {}

void makeTimeText() {}
void saveDemo(int32_t) {}

void dimBitmap(BITMAP*) {}
void advanceMenuScroll() {}

void drawScrolledBackdrop(BITMAP* picture)
{
    clear_to_color(virtualScreen, makecol(0, 0, 0));
    if (picture)
        masked_blit(picture, virtualScreen, 0, 0, 0, 0, 320, 240);
}

} // namespace pending
