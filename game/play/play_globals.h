// The running game's counters and the flags that the play loop shares with
// the contact code and the stage's state machine. The play loop owns them:
// it sets the modes before a run, resets the counters at each game and stage
// start, and reads the two requests after each step.
#pragma once

#include "common/demo_file.h"

#include <cstdint>

struct Progress {
    // Index of the current stage in the stage set.
    int32_t stageIndex = 0;
    // Pick-ups (gold and cups) taken in this stage.
    int32_t bonusesTaken = 0;
    // Balls left.
    int32_t lives = 0;
    // 0..24: the 25th piece turns into a ball.
    int32_t gold = 0;
    // Cups taken in this game.
    int32_t cups = 0;
    // The stage clock.
    int32_t secondsLeft = 0;
    // Logic steps into the current second, 0..59.
    int32_t stepCounter = 0;
    // Gold pieces taken in this stage.
    int32_t goldTaken = 0;
    bool cupFound = false;
};

extern Progress progress;

// Where the ball's steering comes from: the controls, a demo being played
// back, or the controls while they are recorded into a demo.
inline constexpr int32_t INPUT_PLAY = 0, INPUT_PLAYBACK = 1, INPUT_RECORD = 2;
extern int32_t inputMode;

// The stage was started from training or demo playback: 99 balls, one
// stage, no unlocks.
extern bool trainingMode;
// The loop ends after the current step or frame.
extern bool quitRequested;
// An exit tile was touched; consumed by the loop in the same step.
extern bool stageClear;

// One entry per logic step of an attempt, as many as a demo file keeps.
inline constexpr int32_t kInputRecordSize = int32_t(pomrel::kDemoSteps);
// What an entry of inputRecord holds.
enum Steering : uint8_t { STEER_NONE = 0, STEER_LEFT = 1, STEER_RIGHT = 2 };
extern uint8_t inputRecord[kInputRecordSize];
// The step of the attempt; 0 at every stage start and restart. It can run
// past the record's end while the ball is dying, when steering moves nothing.
extern int32_t inputIndex;

// Steps before a record request counts again.
extern int32_t recordDelay;
// The map file (under "DATA\") of the stage to start.
extern char currentMapFile[80];
