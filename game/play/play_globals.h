// What the play loop shares with the screens that start it and with the code
// it runs each step: where the steering comes from, the steering recorded for
// a demo, and the flags that end a stage or the loop.
#pragma once

#include <cstdint>

enum InputMode : int32_t { INPUT_PLAY = 0, INPUT_PLAYBACK = 1, INPUT_RECORD = 2 };
// Set by the screens that start play: a game or training, demo playback, or
// a training attempt being recorded.
extern InputMode inputMode;

// One entry per logic step of an attempt: 150 seconds of clock and one step.
inline constexpr int32_t kInputRecordSize = 9001;
// What an entry of inputRecord holds.
enum Steering : uint8_t { STEER_NONE = 0, STEER_LEFT = 1, STEER_RIGHT = 2 };
extern uint8_t inputRecord[kInputRecordSize];
// The step of the attempt; 0 at every stage start and restart. It can run
// past the record's end while the ball is dying, when steering moves nothing.
extern int32_t inputIndex;

// The stage was started from training or demo playback: 99 balls, one stage,
// and nothing is recorded in the unlock tables.
extern bool trainingMode;
// Steps before a record request counts again.
extern int32_t recordDelay;
// The play loop ends after the current step.
extern bool quitRequested;
// Set by an exit tile; the play loop takes it in the same step.
extern bool stageClear;
// The map file (under "DATA\") of the stage to start.
extern char currentMapFile[80];
