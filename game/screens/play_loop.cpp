#include "screens/play_loop.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/fps.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/overlay_drawing.h"
#include "play/play_state.h"
#include "play/play_step.h"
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

int playUntilDecided(PlayState& play)
{
    for (;;) {
        while (tickCounter.load() > 0) {
            pollInput();
            switch (playStep(play)) {
            case StepResult::goOn:
                break;
            case StepResult::ended:
            case StepResult::cleared:
                return kPlayEnded;
            case StepResult::recordDemo:
                return kRecordRequested;
            }
        }
        drawPlayFrame(play);
        presentFrame();
    }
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
