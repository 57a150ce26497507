// The running game: the stage being played, what was taken in it, and the
// balls, gold, cups and clock that the counters show.
#pragma once

#include <cstdint>

struct Progress {
    // Index of the current stage in the stage set.
    int32_t stageIndex = 0;
    // Gold and cups taken in this stage.
    int32_t bonusesTaken = 0;
    int32_t lives = 0;
    // 0..24: the 25th turns into a ball.
    int32_t gold = 0;
    // Cups taken in this game.
    int32_t cups = 0;
    int32_t secondsLeft = 0;
    // Logic steps into the current second, 0..59.
    int32_t stepCounter = 0;
    int32_t goldTaken = 0;
    bool cupFound = false;
};

extern Progress progress;

// Three balls, no gold, no cups.
void newGameProgress();
// The current map's full clock.
void resetStageClock();
