#include "play/play_controls.h"

#include "data/map.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "play/camera.h"
#include "play/motion.h"
#include "play/play_sequences.h"
#include "play/play_state.h"
#include "resources/sound_effects.h"

#include <allegro.h>

namespace {

constexpr int32_t kPanPixels = 2;
constexpr int32_t kNotesSteps = 600;
// Counted down in the step that sets it, so SPACE is ignored for 59 steps.
constexpr int32_t kPauseGuardSteps = 60;

struct PlaybackSpeed {
    int key;
    int stepsPerSecond;
};
constexpr PlaybackSpeed kPlaybackSpeeds[] = {{KEY_F1, 15}, {KEY_F2, 30}, {KEY_F3, 60}, {KEY_F4, 90}};

bool keyHeld(int scancode) { return currentInput.keys[std::size_t(scancode)]; }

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
void steer(PlayState& s, bool confirm)
{
    if (s.inputMode == INPUT_PLAYBACK) {
        accelerateToward(s.ball,
                         insideRecord(s.inputIndex) ? directionOf(s.inputRecord[std::size_t(s.inputIndex)]) : 0);
        return;
    }
    // Holding confirm turns the arrows to the camera.
    Steering steering = STEER_NONE;
    if (leftPressed() && !confirm)
        steering = STEER_LEFT;
    else if (rightPressed() && !confirm)
        steering = STEER_RIGHT;
    if (s.inputMode == INPUT_RECORD && insideRecord(s.inputIndex))
        s.inputRecord[std::size_t(s.inputIndex)] = steering;
    accelerateToward(s.ball, directionOf(steering));
}

void panCamera(PlayState& s)
{
    if (upPressed())
        s.camY -= kPanPixels;
    else if (downPressed())
        s.camY += kPanPixels;
    if (leftPressed())
        s.camX -= kPanPixels;
    else if (rightPressed())
        s.camX += kPanPixels;
}

void changePlaybackSpeed()
{
    for (const PlaybackSpeed& speed : kPlaybackSpeeds) {
        if (keyHeld(speed.key)) {
            playSequences().changeStepRate(speed.stepsPerSecond);
            return;
        }
    }
}

} // namespace

ControlResult readPlayControls(PlayState& s)
{
    PlayControls& controls = s.controls;
    bool confirm = false, back = false, record = false;
    readButtons(confirm, back, record);

    steer(s, confirm);

    // `confirm` was read before the question opened: the press that answered
    // it is still down, and must stay counted as held until it is released.
    bool answeredNo = false;
    if (back && !controls.backHeld) {
        controls.backHeld = true;
        if (s.trainingMode) {
            s.quitRequested = true;
        } else if (playSequences().exitQuestion()) {
            s.quitRequested = true;
            return ControlResult::leaveGame;
        } else {
            endFreeLook(s);
            controls.confirmHeld = true;
            answeredNo = true;
        }
    } else if (!back) {
        controls.backHeld = false;
    }

    if (confirm) {
        if (!controls.confirmHeld) {
            controls.confirmHeld = true;
            toggleFreeLook(s);
        }
        panCamera(s);
    } else if (!answeredNo) {
        controls.confirmHeld = false;
    }

    if (record && s.inputMode != INPUT_PLAYBACK && s.trainingMode && s.recordDelay == 0)
        return ControlResult::recordDemo;

    if (s.inputMode == INPUT_PLAY && keyHeld(KEY_F1))
        controls.notesTimer = kNotesSteps;
    if (s.inputMode == INPUT_PLAYBACK)
        changePlaybackSpeed();
    if (s.inputMode == INPUT_PLAY && keyHeld(KEY_SPACE) && controls.pauseGuard == 0) {
        soundEffects[SND_START].playSample();
        playSequences().pause();
        controls.confirmHeld = true;
        controls.pauseGuard = kPauseGuardSteps;
    }
    if (controls.pauseGuard > 0)
        --controls.pauseGuard;
    return ControlResult::play;
}
