/*
 * Keeps one steering byte per logic step of an attempt: steerThisStep stores the step's steering
 * at inputIndex while recording and reads it back in playback, but never moves inputIndex itself.
 * rewindInput must run at each stage start or restart, before the first step. In playback,
 * choosePlaybackSpeed restarts the timer at the rate of an F key.
 */
#include "play/demo_input.h"

#include "pending_steps.h"
#include "platform/input_state.h"
#include "platform/timer.h"

#include <allegro.h>

#include <algorithm>
#include <array>
#include <utility>

uint8_t inputRecord[kInputRecordSize] = {};
int32_t inputIndex = 0;
char playbackName[80] = {};

namespace {

// The rate the timer was last started at from here; resetPlaybackSpeed puts it back to 60.
int playbackStepsPerSecond = kNormalStepsPerSecond;

bool insideRecord(int32_t index) { return index >= 0 && index < kInputRecordSize; }

} // namespace

void rewindInput()
{
    inputIndex = 0;
    // Playback keeps the record, because it holds the loaded demo.
    if (pending::inputMode == pending::INPUT_RECORD)
        std::fill(std::begin(inputRecord), std::end(inputRecord), uint8_t(STEER_NONE));
}

Steering steerThisStep(bool left, bool right, bool confirm)
{
    if (pending::inputMode == pending::INPUT_PLAYBACK) {
        if (!insideRecord(inputIndex))
            return STEER_NONE;
        const uint8_t entry = inputRecord[inputIndex];
        // A stray byte such as 3 steers as none.
        return entry == STEER_LEFT || entry == STEER_RIGHT ? Steering(entry) : STEER_NONE;
    }
    Steering steering = STEER_NONE;
    if (left && !confirm)
        steering = STEER_LEFT;
    else if (right && !confirm)
        steering = STEER_RIGHT;
    if (pending::inputMode == pending::INPUT_RECORD && insideRecord(inputIndex))
        inputRecord[inputIndex] = steering;
    return steering;
}

void resetPlaybackSpeed() { playbackStepsPerSecond = kNormalStepsPerSecond; }

bool choosePlaybackSpeed()
{
    if (pending::inputMode != pending::INPUT_PLAYBACK)
        return false;
    constexpr std::array<std::pair<int, int>, 4> speeds{{{KEY_F1, 15}, {KEY_F2, 30}, {KEY_F3, 60}, {KEY_F4, 90}}};
    for (const auto& [key, rate] : speeds) {
        if (!currentInput.keys[std::size_t(key)])
            continue;
        // Holding the key must not restart the timer every step: each restart
        // drops the pending ticks.
        if (rate == playbackStepsPerSecond)
            return false;
        playbackStepsPerSecond = rate;
        stopTimer();
        startTimer(rate);
        return true;
    }
    return false;
}
