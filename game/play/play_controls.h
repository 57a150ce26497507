// The player's side of a play step, read from the step's input snapshot:
// steering (or the recorded steering of a demo being played back), the exit
// question, free look, the record request, the beginners' notes, the
// playback speed and the pause.
#pragma once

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
ControlResult readPlayControls(PlayState& s);
