// The running game's counters, the modes of an attempt and the steering
// record, as the state of play holds them (play/play_state.h), and the map
// file of the stage to start.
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

// Where the ball's steering comes from: the controls, a demo being played
// back, or the controls while they are recorded into a demo. In a training
// attempt (trainingMode) the stage was started from training or demo
// playback: 99 balls, one stage, no unlocks.
inline constexpr int32_t INPUT_PLAY = 0, INPUT_PLAYBACK = 1, INPUT_RECORD = 2;

// One entry per logic step of an attempt, as many as a demo file keeps.
inline constexpr int32_t kInputRecordSize = int32_t(pomrel::kDemoSteps);
// What an entry of inputRecord holds.
enum Steering : uint8_t { STEER_NONE = 0, STEER_LEFT = 1, STEER_RIGHT = 2 };

// The map file (under "DATA\") of the stage to start.
extern char currentMapFile[80];
