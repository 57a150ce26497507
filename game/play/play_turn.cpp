/*
 * Joins a play step to the platform. readPlayIntents turns the input snapshot into intents, and
 * showBeforeStep runs the sequences due before the step, possibly setting leaveGame. runPlayStep
 * lends the game's random generator to the state for the step. actOnOutcome then replays the
 * reported events in order and decides what the loop does next. playUntimedTurn chains these,
 * skipping the events when play ended before anything moved.
 */
#include "play/play_turn.h"

#include "common/demo_file.h"
#include "data/map_view.h"
#include "data/statistics.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/random_numbers.h"
#include "play/clear_time.h"
#include "play/play_controls.h"
#include "play/play_sequences.h"
#include "play/play_step.h"
#include "play/stage_clear.h"
#include "resources/sound_effects.h"

#include <allegro.h>

namespace {

struct PlaybackSpeed {
    int key;
    int stepsPerSecond;
};
// The keys are checked in this order, so the first one held wins: F2 and F4 together give 30 steps
// per second.
constexpr PlaybackSpeed kPlaybackSpeeds[] = {{KEY_F1, 15}, {KEY_F2, 30}, {KEY_F3, 60}, {KEY_F4, 90}};

bool keyHeld(int scancode) { return currentInput.keys[std::size_t(scancode)]; }

int playbackSpeedHeld()
{
    for (const PlaybackSpeed& speed : kPlaybackSpeeds) {
        if (keyHeld(speed.key))
            return speed.stepsPerSecond;
    }
    return 0;
}

void act(PlayState& s, const PlayEvent& e)
{
    switch (e.kind) {
    case PlayEvent::Kind::sound:
        soundEffects[e.value].playSample();
        break;
    case PlayEvent::Kind::songSpeed:
        currentMapView.stageSong.setSongSpeed(e.speed);
        break;
    case PlayEvent::Kind::ballLost:
        countBallLost(DeathCause(e.value));
        break;
    case PlayEvent::Kind::playSecond:
        countPlaySecond();
        break;
    case PlayEvent::Kind::fadeWorldToBlack:
        playSequences().fadeWorldToBlack(*e.world);
        break;
    case PlayEvent::Kind::fadeInFromBlack:
        playSequences().fadeInFromBlack(*e.world);
        break;
    case PlayEvent::Kind::fadeOut:
        playSequences().fadeOut();
        break;
    case PlayEvent::Kind::nameDemo:
        playSequences().nameDemo(e.value);
        break;
    case PlayEvent::Kind::exitReached:
        stageCleared(s);
        break;
    }
}

} // namespace

PlayIntents readPlayIntents()
{
    PlayIntents in;
    in.left = leftPressed();
    in.right = rightPressed();
    in.up = upPressed();
    in.down = downPressed();
    readButtons(in.confirm, in.back, in.record);
    // F1 is also the first playback speed key, so during playback holding it asks for notes and
    // sets 15 steps per second at once.
    in.notes = keyHeld(KEY_F1);
    in.pause = keyHeld(KEY_SPACE);
    in.playbackSpeed = playbackSpeedHeld();
    return in;
}

void showBeforeStep(const PlayState& s, PlayIntents& intents)
{
    if (exitQuestionDue(s, intents))
        intents.leaveGame = playSequences().exitQuestion();
    if (s.inputMode == INPUT_PLAYBACK && intents.playbackSpeed != 0)
        playSequences().changeStepRate(intents.playbackSpeed);
    if (pauseDue(s, intents)) {
        soundEffects[SND_START].playSample();
        playSequences().pause();
    }
}

PlayOutcome runPlayStep(PlayState& s, const PlayIntents& intents)
{
    // The generator is copied in and back out so that particle scatter draws from the game's one
    // sequence. Without the copy back, the game would replay the numbers play had used.
    s.random = randomState;
    PlayOutcome outcome = playStep(s, intents);
    randomState = s.random;
    return outcome;
}

StepResult playUntimedTurn(PlayState& s, PlayIntents intents)
{
    showBeforeStep(s, intents);
    const PlayOutcome outcome = runPlayStep(s, intents);
    return outcome.endedBeforeMoving ? outcome.result : actOnOutcome(s, outcome);
}

StepResult actOnOutcome(PlayState& s, const PlayOutcome& outcome)
{
    for (const PlayEvent& e : outcome.events)
        act(s, e);
    // The events come first, so exitReached has already run stageCleared by now. Then the clear
    // time text is made, and a recording is named as cleared and faded out.
    if (outcome.result == StepResult::cleared) {
        // The clear time goes with a recorded demo.
        makeTimeText(s);
        if (s.inputMode == INPUT_RECORD) {
            playSequences().nameDemo(pomrel::kDemoCleared);
            playSequences().fadeOut();
        }
        return StepResult::cleared;
    }
    // The end of the set, or a next stage that could not be loaded.
    if (outcome.result == StepResult::goOn && s.quitRequested)
        return StepResult::ended;
    return outcome.result;
}
