/*
 * Puts the state of play back to a stage's start after a lost ball. It also supplies the pieces
 * that stage start shares: the clock, placing the ball and bringing it to rest, restarting
 * animations and the new-game counters. Each piece changes only the PlayState or Ball passed in
 * and reads currentMap.
 */
#include "play/stage_restart.h"

#include "data/map.h"
#include "play/camera.h"
#include "play/enemy_respawn.h"
#include "play/game_state.h"
#include "play/map_anims.h"
#include "play/step_events.h"

namespace {

constexpr int32_t kBallsAtStart = 3;
constexpr float kNormalSongSpeed = 1.0f;

void restartAnim(AnimPlayer& anim)
{
    // playAnim leaves a sequence that is already running where it is.
    anim.running = false;
    anim.sequence = 0;
    anim.frame = 0;
    anim.playAnim(0);
}

} // namespace

void restartStage(PlayState& s)
{
    resetStageClock(s);
    endFreeLook(s);
    placeBallAtStart(s.ball);
    clearParticles(s.particles);
    resetBall(s.ball);
    resetObjectAnims(s);
    // Enemy slots are neither added nor removed, so there is still one per map record. Each one
    // respawns as respawnEnemy decides.
    for (Enemy& enemy : s.mapEnemies)
        respawnEnemy(enemy);
    resetGameState(s.gameState);
    // Reported so the loop sets the song back to normal speed after a lost ball.
    reportSongSpeed(s, kNormalSongSpeed);
    s.inputIndex = 0;
}

void placeBallAtStart(Ball& ball)
{
    ball.alive = true;
    ball.x = float(currentMap.startX);
    ball.y = float(currentMap.startY);
}

void resetBall(Ball& ball)
{
    ball.fallSpeed = 0;
    ball.jumpSpeed = 0;
    ball.vx = 0;
    ball.jumping = false;
    ball.falling = false;
    // As a new binding leaves it.
    ball.anim.running = false;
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
