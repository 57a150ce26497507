#include "screens/play_loop.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/fps.h"
#include "platform/frame_loop.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/overlay_drawing.h"
#include "play/play_state.h"
#include "play/play_step.h"
#include "play/play_turn.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"
#include "resources/game_graphics.h"
#include "screens/shown_play_sequences.h"

namespace {

constexpr int kNormalStepsPerSecond = 60;
constexpr int32_t kNotesRightEdge = 310;
constexpr int32_t kNotesY = 80;
// boxBitmap's width, should it not exist.
constexpr int32_t kNotesBoxWidth = 160;

void drawPlayFrame(const PlayState& play)
{
    drawWorld(play, currentMap, currentMapView);
    drawCounters(play.progress);
    drawOverlay(play);
    if (play.controls.notesTimer > 0) {
        const int32_t boxWidth = boxBitmap ? boxBitmap->w : kNotesBoxWidth;
        drawBeginnersNotes(boxBitmap, kNotesRightEdge - boxWidth, kNotesY);
    }
}

int resultOf(StepResult step) { return step == StepResult::recordDemo ? kRecordRequested : kPlayEnded; }

// The loop rule of every loop: the step's tick is taken after the step,
// unless play ended in the player's controls; what the step asked for is
// shown after that, on ticks of its own.
int playUntilDecided(PlayState& play)
{
    PlayOutcome outcome;
    StepResult decided = StepResult::goOn;
    runFrameLoop(
        [&] {
            PlayIntents intents = readPlayIntents();
            showBeforeStep(play, intents);
            outcome = runPlayStep(play, intents);
            decided = outcome.result;
            return outcome.endedBeforeMoving;
        },
        [&] {
            decided = actOnOutcome(play, outcome);
            return decided != StepResult::goOn;
        },
        [&] { drawPlayFrame(play); });
    return resultOf(decided);
}

// Undoes a playback speed (restarting the timer also drops pending ticks)
// and lets the stage song go.
void leavePlay()
{
    stopTimer();
    startTimer(kNormalStepsPerSecond);
    currentMapView.stageSong.freeSong();
}

} // namespace

int runGame()
{
    if (!stageReady)
        return kPlayEnded;
    // The sequences that the steps ask for are shown while this loop runs.
    static const PlaySequences shownTable = shownPlaySequences();
    const PlaySequencesInUse shown(shownTable);
    startFps();
    beginPlay(currentPlay);
    const int result = playUntilDecided(currentPlay);
    // Whatever comes next starts its stage first.
    stageReady = false;
    if (result == kPlayEnded)
        leavePlay();
    return result;
}
