#include "play/stage_start.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/video.h"
#include "play/camera.h"
#include "play/enemy_respawn.h"
#include "play/game_state.h"
#include "play/map_anims.h"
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

void ballToStart(Ball& ball)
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

bool startStage(PlayState& s)
{
    if (!loadMap(currentMapFile)) {
        stageReady = false;
        return false;
    }
    buildStageEnemies(s, currentMap);
    placeMapAnims(s, currentMap);
    endFreeLook(s);
    resetStageClock(s);
    s.progress.bonusesTaken = 0;
    s.progress.cupFound = false;
    s.progress.goldTaken = 0;
    ballToStart(s.ball);
    s.inputIndex = 0;

    resetObjectAnims(s);
    clearParticles(s.particles);
    resetBall(s.ball);

    setGameState(s.gameState, STATE_INTRO);
    resetGameState(s.gameState);
    if (s.inputMode == INPUT_RECORD)
        soundEffects[SND_START].playSample();
    // A song that goes on from the stage before keeps its place.
    if (!currentMapView.stageSong.playing) {
        currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
        currentMapView.stageSong.playSong();
    }
    stageReady = true;
    return true;
}

void restartStage(PlayState& s)
{
    resetStageClock(s);
    endFreeLook(s);
    ballToStart(s.ball);
    clearParticles(s.particles);
    resetBall(s.ball);
    resetObjectAnims(s);
    for (Enemy& enemy : s.mapEnemies)
        respawnEnemy(enemy);
    resetGameState(s.gameState);
    currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
    s.inputIndex = 0;
}

void resetBall(Ball& ball)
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

void resetObjectAnims(PlayState& s)
{
    settleMapAnims(s);
    for (AnimPlayer& anim : s.tileAnims)
        restartAnim(anim);
    for (AnimPlayer& anim : s.bonusAnims)
        restartAnim(anim);
    shareMapAnims(s);
}

void newGameProgress(Progress& progress)
{
    progress.lives = kBallsAtStart;
    progress.gold = 0;
    progress.cups = 0;
}

void resetStageClock(PlayState& s)
{
    s.progress.secondsLeft = currentMap.timeLimit;
    s.progress.stepCounter = 0;
}
