#include "play/play_loop.h"

#include "data/clear_time.h"
#include "data/map.h"
#include "platform/fps.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/camera.h"
#include "play/fades.h"
#include "play/game_graphics.h"
#include "play/motion.h"
#include "play/play_controls.h"
#include "play/play_globals.h"
#include "play/stage_clear.h"
#include "play/stage_clock.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"
#include "screens/demo_name_entry.h"
#include "play/game_state.h"
#include "play/counters_drawing.h"
#include "play/overlay_drawing.h"

namespace {

constexpr int32_t kTrainingBalls = 99;
constexpr int kNormalStepsPerSecond = 60;
constexpr int32_t kNotesRightEdge = 310;
constexpr int32_t kNotesY = 80;
// boxBitmap's width, should it not exist.
constexpr int32_t kNotesBoxWidth = 160;
constexpr int32_t kDemoCleared = 0;

enum class StepResult { goOn, ended, recordDemo };

// A training attempt ends at its first clear; a recorded one is saved.
void endClearedAttempt()
{
    makeTimeText();
    if (inputMode == INPUT_RECORD) {
        saveDemo(kDemoCleared);
        fadeOut();
    }
}

void stepMovingObjects()
{
    stepObject(ball);
    if (mapEnemies) {
        for (int32_t i = 0; i < mapEnemyCount; ++i)
            stepObject(mapEnemies[i]);
    }
}

StepResult playStep(PlayControls& controls)
{
    switch (readPlayControls(controls)) {
    case ControlResult::leaveGame:
        return StepResult::ended;
    case ControlResult::recordDemo:
        return StepResult::recordDemo;
    case ControlResult::play:
        break;
    }
    stepStageClock();
    checkFallenBall();

    // Taken before the world moves: the fades and screens that the step may
    // open run on ticks of their own.
    takeTick();
    stepMovingObjects();
    stepMap(currentMap);
    stepGameState(gameState);

    if (stageClear) {
        stageClear = false;
        stageCleared();
        if (trainingMode) {
            endClearedAttempt();
            return StepResult::ended;
        }
        // Outside training the next stage is already running.
    } else if (quitRequested) {
        return StepResult::ended;
    }

    ++inputIndex;
    if (recordDelay > 0)
        --recordDelay;
    if (controls.notesTimer > 0)
        --controls.notesTimer;
    // The end of the set, or a next stage that could not be loaded.
    return quitRequested ? StepResult::ended : StepResult::goOn;
}

void drawPlayFrame(const PlayControls& controls)
{
    drawWorld(currentMap);
    drawCounters();
    drawOverlay(gameState);
    if (controls.notesTimer > 0) {
        const int32_t boxWidth = boxBitmap ? boxBitmap->w : kNotesBoxWidth;
        drawBeginnersNotes(boxBitmap, kNotesRightEdge - boxWidth, kNotesY);
    }
}

int playUntilDecided(PlayControls& controls)
{
    for (;;) {
        while (tickCounter.load() > 0) {
            pollInput();
            switch (playStep(controls)) {
            case StepResult::goOn:
                break;
            case StepResult::ended:
                return kPlayEnded;
            case StepResult::recordDemo:
                return kRecordRequested;
            }
        }
        drawPlayFrame(controls);
        presentFrame();
    }
}

// Undoes a playback speed (restarting the timer also drops pending ticks)
// and lets the stage song go.
void leavePlay()
{
    stopTimer();
    startTimer(kNormalStepsPerSecond);
    currentMap.stageSong.freeSong();
}

} // namespace

int runGame()
{
    if (!stageReady)
        return kPlayEnded;
    startFps();
    newGameProgress();
    storeBallConstants(ball);
    if (trainingMode)
        progress.lives = kTrainingBalls;
    quitRequested = false;

    PlayControls controls;
    const int result = playUntilDecided(controls);
    // Whatever comes next starts its stage first.
    stageReady = false;
    if (result == kPlayEnded)
        leavePlay();
    return result;
}
