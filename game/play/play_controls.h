// The player's side of a play step, from the step's intents: steering (or
// the recorded steering of a demo being played back), the answer to the exit
// question, free look, the record request, the beginners' notes and the
// pause. The loop shows the exit question and the pause, and changes a
// playback's speed, before the step (play/play_turn.h); the step keeps what
// they leave.
#pragma once

#include "play/play_intents.h"

#include <cstdint>

// What the controls keep from one step to the next.
struct PlayControls {
    bool backHeld = false;
    // Starts held: a confirm still down from the menu must not toggle free look.
    bool confirmHeld = true;
    // Steps left of the beginners' notes.
    int32_t notesTimer = 0;
    // Steps before SPACE can pause again.
    int32_t pauseGuard = 0;
};

enum class ControlResult {
    play,
    // "Yeah!" to the exit question.
    leaveGame,
    // Training asks to record a demo of this stage.
    recordDemo,
};

struct PlayState;

// Whether these intents, in this state, open the exit question: a new press
// of back in a game.
bool exitQuestionDue(const PlayState& s, const PlayIntents& intents);
// Whether they pause the game (after the exit question was answered "No!",
// if it was asked).
bool pauseDue(const PlayState& s, const PlayIntents& intents);

ControlResult readPlayControls(PlayState& s, const PlayIntents& intents);
