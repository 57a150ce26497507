/*
 * Counts down the stage clock and kills the ball on timeout or on falling below the map. Song
 * speeds, play seconds and lost balls are reported as step events.
 */
#include "play/stage_clock.h"

#include "data/map.h"
#include "data/map_units.h"
#include "play/game_state.h"
#include "play/object_death.h"
#include "play/step_events.h"

namespace {

constexpr int32_t kStepsPerSecond = 60;
constexpr int32_t kHurrySeconds = 10;
constexpr float kHurrySongSpeed = 1.3f;
constexpr float kNormalSongSpeed = 1.0f;

bool stageRunning(const GameState& gs) { return gs.state == STATE_PLAY || gs.state == STATE_INTRO; }

void clockRunsOut(PlayState& s)
{
    reportSongSpeed(s, kNormalSongSpeed);
    s.gameState.hurry = false;
    reportBallLost(s, deathsByTimeout);
    ballDies(s, s.ball);
}

} // namespace

void stepStageClock(PlayState& s)
{
    Progress& progress = s.progress;
    GameState& gameState = s.gameState;
    if (!stageRunning(gameState))
        return;
    // The pre-increment makes the counter reach 60 on the 60th step, so a second passes every 60
    // steps and the counter restarts at 0.
    if (++progress.stepCounter < kStepsPerSecond)
        return;
    reportPlaySecond(s);
    progress.stepCounter = 0;
    --progress.secondsLeft;
    if (progress.secondsLeft == kHurrySeconds && !gameState.hurry) {
        reportSongSpeed(s, kHurrySongSpeed);
        gameState.hurry = true;
    }
    // A map whose clock starts at 0 or below runs out at its first second
    // instead of never.
    if (progress.secondsLeft <= 0)
        clockRunsOut(s);
}

void checkFallenBall(PlayState& s)
{
    if (!stageRunning(s.gameState))
        return;
    // The product is widened to int64 so that a tall map cannot overflow it. The ball dies once
    // its y is past the map's height in pixels.
    if (int64_t(currentMap.height) * kCellPixels < s.ball.y) {
        reportBallLost(s, deathsByOther);
        ballDies(s, s.ball);
    }
}
