#include "play/stage_clock.h"

#include "data/map.h"
#include "data/map_units.h"
#include "data/map_view.h"
#include "data/statistics.h"
#include "play/ball.h"
#include "play/game_state.h"
#include "play/object_death.h"
#include "play/play_globals.h"

namespace {

constexpr int32_t kStepsPerSecond = 60;
constexpr int32_t kHurrySeconds = 10;
constexpr float kHurrySongSpeed = 1.3f;
constexpr float kNormalSongSpeed = 1.0f;

bool stageRunning() { return gameState.state == STATE_PLAY || gameState.state == STATE_INTRO; }

void clockRunsOut()
{
    currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
    gameState.hurry = false;
    countBallLost(deathsByTimeout);
    ballDies(ball);
}

} // namespace

void stepStageClock()
{
    if (!stageRunning())
        return;
    if (++progress.stepCounter < kStepsPerSecond)
        return;
    countPlaySecond();
    progress.stepCounter = 0;
    --progress.secondsLeft;
    if (progress.secondsLeft == kHurrySeconds && !gameState.hurry) {
        currentMapView.stageSong.setSongSpeed(kHurrySongSpeed);
        gameState.hurry = true;
    }
    // A map whose clock starts at 0 or below runs out at its first second
    // instead of never.
    if (progress.secondsLeft <= 0)
        clockRunsOut();
}

void checkFallenBall()
{
    if (!stageRunning())
        return;
    if (int64_t(currentMap.height) * kCellPixels < ball.y) {
        countBallLost(deathsByOther);
        ballDies(ball);
    }
}
