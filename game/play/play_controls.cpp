#include "play/play_controls.h"

#include "play/camera.h"
#include "play/motion.h"
#include "play/play_state.h"

namespace {

constexpr int32_t kPanPixels = 2;
constexpr int32_t kNotesSteps = 600;
// Counted down in the step that sets it, so SPACE is ignored for 59 steps.
constexpr int32_t kPauseGuardSteps = 60;

int32_t directionOf(uint8_t steering)
{
    if (steering == STEER_LEFT)
        return -1;
    if (steering == STEER_RIGHT)
        return 1;
    return 0;
}

bool insideRecord(int32_t index) { return index >= 0 && index < kInputRecordSize; }

// Steps past the end of the record fall in the dying phase, when steering
// moves nothing: they are neither stored nor read.
void steer(PlayState& s, const PlayIntents& in)
{
    if (s.inputMode == INPUT_PLAYBACK) {
        accelerateToward(s.ball,
                         insideRecord(s.inputIndex) ? directionOf(s.inputRecord[std::size_t(s.inputIndex)]) : 0);
        return;
    }
    // Holding confirm turns the arrows to the camera.
    Steering steering = STEER_NONE;
    if (in.left && !in.confirm)
        steering = STEER_LEFT;
    else if (in.right && !in.confirm)
        steering = STEER_RIGHT;
    if (s.inputMode == INPUT_RECORD && insideRecord(s.inputIndex))
        s.inputRecord[std::size_t(s.inputIndex)] = steering;
    accelerateToward(s.ball, directionOf(steering));
}

void panCamera(PlayState& s, const PlayIntents& in)
{
    if (in.up)
        s.camY -= kPanPixels;
    else if (in.down)
        s.camY += kPanPixels;
    if (in.left)
        s.camX -= kPanPixels;
    else if (in.right)
        s.camX += kPanPixels;
}

bool recordDue(const PlayState& s, const PlayIntents& in)
{
    return in.record && s.inputMode != INPUT_PLAYBACK && s.trainingMode && s.recordDelay == 0;
}

} // namespace

bool exitQuestionDue(const PlayState& s, const PlayIntents& in)
{
    return in.back && !s.controls.backHeld && !s.trainingMode;
}

bool pauseDue(const PlayState& s, const PlayIntents& in)
{
    if (exitQuestionDue(s, in) && in.leaveGame)
        return false;
    return !recordDue(s, in) && s.inputMode == INPUT_PLAY && in.pause && s.controls.pauseGuard == 0;
}

ControlResult readPlayControls(PlayState& s, const PlayIntents& in)
{
    PlayControls& controls = s.controls;
    const bool paused = pauseDue(s, in);
    steer(s, in);

    // `confirm` was read before the question opened: the press that answered
    // it is still down, and must stay counted as held until it is released.
    bool answeredNo = false;
    if (in.back && !controls.backHeld) {
        controls.backHeld = true;
        if (s.trainingMode) {
            s.quitRequested = true;
        } else if (in.leaveGame) {
            s.quitRequested = true;
            return ControlResult::leaveGame;
        } else {
            endFreeLook(s);
            controls.confirmHeld = true;
            answeredNo = true;
        }
    } else if (!in.back) {
        controls.backHeld = false;
    }

    if (in.confirm) {
        if (!controls.confirmHeld) {
            controls.confirmHeld = true;
            toggleFreeLook(s);
        }
        panCamera(s, in);
    } else if (!answeredNo) {
        controls.confirmHeld = false;
    }

    if (recordDue(s, in))
        return ControlResult::recordDemo;

    if (s.inputMode == INPUT_PLAY && in.notes)
        controls.notesTimer = kNotesSteps;
    // The loop has shown the pause before the step.
    if (paused) {
        controls.confirmHeld = true;
        controls.pauseGuard = kPauseGuardSteps;
    }
    if (controls.pauseGuard > 0)
        --controls.pauseGuard;
    return ControlResult::play;
}
