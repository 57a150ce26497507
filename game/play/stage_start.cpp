#include "play/stage_start.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/camera.h"
#include "play/enemy_respawn.h"
#include "play/game_state.h"
#include "play/map_anims.h"
#include "play/particles.h"
#include "play/play_globals.h"
#include "play/stage_enemies.h"
#include "resources/animation.h"
#include "resources/game_graphics.h"
#include "resources/sound_effects.h"

bool stageReady = false;

namespace {

constexpr int32_t kBallsAtStart = 3;
constexpr int32_t kBallCell = 16;
constexpr float kNormalSongSpeed = 1.0f;

void ballToStart()
{
    ball.alive = true;
    ball.x = float(currentMap.startX);
    ball.y = float(currentMap.startY);
}

void restartAnim(AnimPlayer& anim)
{
    // playAnim leaves a sequence that is already running where it is.
    anim.running = false;
    anim.sequence = 0;
    anim.frame = 0;
    anim.playAnim(0);
}

} // namespace

bool startStage()
{
    if (!loadMap(currentMapFile)) {
        stageReady = false;
        return false;
    }
    buildStageEnemies(currentMap);
    endFreeLook(currentMap);
    resetStageClock();
    progress.bonusesTaken = 0;
    progress.cupFound = false;
    progress.goldTaken = 0;
    ballToStart();
    inputIndex = 0;

    resetObjectAnims();
    clearParticles();
    resetBall();

    setGameState(STATE_INTRO);
    resetGameState();
    if (inputMode == INPUT_RECORD)
        soundEffects[SND_START].playSample();
    // A song that goes on from the stage before keeps its place.
    if (!currentMapView.stageSong.playing) {
        currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
        currentMapView.stageSong.playSong();
    }
    stageReady = true;
    return true;
}

void restartStage()
{
    resetStageClock();
    endFreeLook(currentMap);
    ballToStart();
    clearParticles();
    resetBall();
    resetObjectAnims();
    if (mapEnemies) {
        for (int32_t i = 0; i < mapEnemyCount; ++i)
            respawnEnemy(mapEnemies[i]);
    }
    resetGameState();
    currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
    inputIndex = 0;
}

void resetBall()
{
    ball.fallSpeed = 0;
    ball.jumpSpeed = 0;
    ball.vx = 0;
    ball.jumping = false;
    ball.falling = false;
    setAnim(ball.anim, &ballAnim, ballBitmap, virtualScreen, kBallCell, kBallCell);
    ball.anim.row = 0;
    restartAnim(ball.anim);
}

void resetObjectAnims()
{
    settleMapAnims(currentMap);
    if (currentMap.mapTiles) {
        for (int32_t i = 0; i < currentMap.mapTileCount; ++i)
            restartAnim(currentMap.mapTiles[i].anim);
    }
    if (currentMap.bonuses) {
        for (int32_t i = 0; i < currentMap.bonusCount; ++i)
            restartAnim(currentMap.bonuses[i].anim);
    }
    shareMapAnims(currentMap);
}

void newGameProgress()
{
    progress.lives = kBallsAtStart;
    progress.gold = 0;
    progress.cups = 0;
}

void resetStageClock()
{
    progress.secondsLeft = currentMap.timeLimit;
    progress.stepCounter = 0;
}
