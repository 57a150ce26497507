/*
 * Keeps a global Progress and resets its new-game counters and its clock from the current map.
 */
#include "play/progress.h"

#include "data/map.h"

Progress progress;

namespace {

constexpr int32_t kBallsAtStart = 3;

} // namespace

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
