// Play without a display, a timer, sound or drawing, for tools and tests:
// one attempt at a stage, started as the demo list starts a playback
// (training, 99 balls, the steering taken from a record) and stepped by the
// very step that the game's own loop runs. The attempt ends at its first
// clear or its first lost ball. Every sequence that play would show (fades,
// the clear fanfare) is skipped; none of them changes what play decides.
//
// The working directory must be the game folder; the map is read from
// "DATA\" + mapFile with its tileset. The graphics library is started
// without a display if nothing has started it, and the game's pictures and
// animations are loaded once if nothing has loaded them: the height of a
// pick-up's picture is the height in which it is taken. Loader messages go
// to the log instead of waiting for a key.
#pragma once

#include "data/statistics.h"
#include "platform/random_numbers.h"
#include "play/play_state.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

enum class AttemptEnd { running, cleared, lost };

struct AttemptResult {
    // False when no attempt could start (the map did not load).
    bool started = false;
    AttemptEnd end = AttemptEnd::running;
    // A cup was taken in this attempt.
    bool cupTaken = false;
    // Logic steps run since the start, the ending step included.
    int32_t steps = 0;
    // The stage clock when the step ended.
    int32_t secondsLeft = 0;
    // The gold counter (0..24: the 25th piece turns into a ball).
    int32_t gold = 0;
    // Gold pieces taken in this attempt, and pick-ups of either kind.
    int32_t goldTaken = 0;
    int32_t bonusesTaken = 0;
    float ballX = 0;
    float ballY = 0;
    bool ballAlive = false;
    // Of the stage's state machine (STATE_PLAY, STATE_DYING, ...).
    int32_t state = 0;
};

// Loads the map and starts the attempt; false when the map (or its tileset)
// cannot be loaded, and then no attempt runs.
bool startAttempt(const std::string& mapFile);
// Forgets the attempt in progress, as at process start.
void resetHeadlessAttempt();

// One logic step with this steering (STEER_NONE, STEER_LEFT or STEER_RIGHT,
// as a demo record stores it) and nothing else pressed. Steering beyond the
// record's 9001 steps moves nothing, as in a playback; by then the clock of
// any stage that a demo can hold has run out. Once the attempt has ended,
// or with none started, nothing runs and the last result comes back.
AttemptResult stepAttempt(uint8_t steering);

// Everything that the step reads or writes and that outlives a step: the
// state of play, the statistics and the random numbers, with the attempt's
// result so far. A snapshot belongs to the attempt (the map) that it was
// taken from.
struct AttemptSnapshot {
    PlayState play;
    Statistics stats;
    RandomState random;
    AttemptResult result;
};

AttemptSnapshot saveAttempt();
// Puts the attempt back as it was when the snapshot was taken.
void restoreAttempt(const AttemptSnapshot& snapshot);

// Starts the attempt and steps it through `steering` until it ends or the
// steering runs out (then the result is `running`). A map that cannot be
// loaded gives a result that has not `started`.
AttemptResult replayAttempt(const std::string& mapFile, std::span<const uint8_t> steering);
