// The play loop's side of demos: the steering of every logic step is stored
// while recording and read back in playback, and in playback F1 to F4 choose
// the logic speed.
#pragma once

#include "common/demo_file.h"

#include <cstdint>

enum Steering : uint8_t { STEER_NONE = 0, STEER_LEFT = 1, STEER_RIGHT = 2 };

inline constexpr int32_t kInputRecordSize = int32_t(pomrel::kDemoSteps);

// One entry per logic step of the attempt, saved and loaded whole with the demo.
extern uint8_t inputRecord[kInputRecordSize];
// The step of the attempt: 0 at stage start and restart, + 1 every logic
// step. An attempt may outlast the record (a full clock and then the dying
// steps); past its end nothing is stored and playback does not steer.
extern int32_t inputIndex;
// The file name of the demo being played back, for the intro's
// "Playback of " line.
extern char playbackName[80];

// Stage start and restart: back to the first step. A recording starts on a
// clean record, so the steps after its end are saved as no steering.
void rewindInput();

// The steering of this logic step. In playback it is the recorded entry (left,
// right, anything else none) whatever is pressed; otherwise left or right
// steer while confirm is up (confirm pans the camera instead), and in record
// mode the result is stored.
Steering steerThisStep(bool left, bool right, bool confirm);

// The logic steps a second the game runs at outside playback.
inline constexpr int kNormalStepsPerSecond = 60;
// Playback starts at the normal speed (every way out of the play loop puts
// the timer back to it).
void resetPlaybackSpeed();
// In playback the first of F1..F4 that is down sets 15, 30, 60 or 90 steps a
// second by restarting the timer at that rate; the restart drops the pending
// ticks, which ends the current run of steps. True when the rate changed.
bool choosePlaybackSpeed();
