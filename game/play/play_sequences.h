// The sequences that play stops for: the fades, the clear fanfare, the
// notices, the demo name entry, the ending, the pause and the exit question;
// and the rate of the loop's timer, which a playback's speed keys change.
// The loop shows them where the step's outcome asks for them
// (play/play_turn.h), so that their frames, ticks and file writes fall where
// they always have; the step itself draws nothing and waits for no tick.
// What answers is the table that the play loop has put in place. Without a
// loop (headless play, tools, tests) the table shows nothing: every entry
// returns at once and the exit question is answered "No!". Nothing that
// play decides depends on how a sequence is shown.
#pragma once

#include <cstdint>
#include <functional>

struct PlayState;

struct PlaySequences {
    // Over this world and its counters, which stand still meanwhile.
    std::function<void(const PlayState&)> fadeWorldToBlack;
    std::function<void(const PlayState&)> fadeInFromBlack;
    // Over a snapshot of the last frame.
    std::function<void()> fadeOut;
    // The completion song over the still world.
    std::function<void(const PlayState&)> clearFanfare;
    // A group of the stage set has opened.
    std::function<void(int32_t group)> unlockNotice;
    // The extra stage set has been copied into the game folder.
    std::function<void()> extraStagesNotice;
    // The stage set has been cleared.
    std::function<void()> ending;
    // The name entry that saves the demo just recorded with this outcome.
    std::function<void(int32_t outcome)> nameDemo;
    std::function<void()> pause;
    // True when the player leaves the game ("Yeah!").
    std::function<bool()> exitQuestion;
    // A playback's speed key: the loop's timer runs at this many steps a
    // second from now on (pending steps are dropped).
    std::function<void(int stepsPerSecond)> changeStepRate;

    static PlaySequences silent();
};

// The table in use: the silent one unless a loop has put its own in place.
const PlaySequences& playSequences();

// Puts a table in place for as long as it lives, then the one before. The
// table must outlive it.
class PlaySequencesInUse {
public:
    explicit PlaySequencesInUse(const PlaySequences& table);
    ~PlaySequencesInUse();
    PlaySequencesInUse(const PlaySequencesInUse&) = delete;
    PlaySequencesInUse& operator=(const PlaySequencesInUse&) = delete;

private:
    const PlaySequences* before;
};
