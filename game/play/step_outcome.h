// What a play step reports for the loop to act on: the sounds to play, the
// statistics to count, the fades and the demo name entry to show, the exit
// reached, in the order they happened; and how the step ended.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PlayState;

struct PlayEvent {
    enum class Kind {
        // `value` is the sound effect.
        sound,
        // `speed` is the stage song's new speed.
        songSpeed,
        // `value` is the cause (DeathCause).
        ballLost,
        playSecond,
        // Over `world`, the state of play as it was when the fade was asked for.
        fadeWorldToBlack,
        fadeInFromBlack,
        // Over the last frame shown.
        fadeOut,
        // `value` is the outcome the demo just recorded is saved with.
        nameDemo,
        // The ball reached an exit: the loop clears the stage.
        exitReached,
    };
    Kind kind;
    int32_t value = 0;
    float speed = 0;
    std::shared_ptr<const PlayState> world;
};

enum class StepResult {
    goOn,
    ended,
    // A training attempt (or a demo being recorded or played back) has
    // reached the exit; the loop ends as for `ended`.
    cleared,
    recordDemo,
};

struct PlayOutcome {
    StepResult result = StepResult::goOn;
    // Play ended in the player's controls, before anything moved ("Yeah!"
    // to the exit question, or a record request): the step's tick is left
    // pending for what the loop runs next.
    bool endedBeforeMoving = false;
    std::vector<PlayEvent> events;
};
