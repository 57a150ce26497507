#include "play/play_step.h"

#include "common/demo_file.h"
#include "data/map.h"
#include "platform/timer.h"
#include "play/camera.h"
#include "play/clear_time.h"
#include "play/game_state.h"
#include "play/motion.h"
#include "play/play_sequences.h"
#include "play/stage_clear.h"
#include "play/stage_clock.h"
#include "play/stage_enemies.h"
#include "play/stage_start.h"

namespace {

constexpr int32_t kTrainingBalls = 99;

// A training attempt ends at its first clear; a recorded one is saved.
void endClearedAttempt(const PlayState& s)
{
    makeTimeText(s);
    if (s.inputMode == INPUT_RECORD) {
        playSequences().nameDemo(pomrel::kDemoCleared);
        playSequences().fadeOut();
    }
}

void stepMovingObjects(PlayState& s)
{
    stepObject(s, s.ball);
    for (Enemy& enemy : s.mapEnemies)
        stepObject(s, enemy);
}

} // namespace

void beginPlay(PlayState& s)
{
    newGameProgress(s.progress);
    storeBallConstants(s.ball);
    if (s.trainingMode)
        s.progress.lives = kTrainingBalls;
    s.quitRequested = false;
    s.controls = PlayControls{};
}

StepResult playStep(PlayState& s)
{
    switch (readPlayControls(s)) {
    case ControlResult::leaveGame:
        return StepResult::ended;
    case ControlResult::recordDemo:
        return StepResult::recordDemo;
    case ControlResult::play:
        break;
    }
    stepStageClock(s);
    checkFallenBall(s);

    // Taken before the world moves: the sequences that the step may ask for
    // run on ticks of their own.
    takeTick();
    stepMovingObjects(s);
    stepMap(s, currentMap);
    stepGameState(s);

    if (s.stageClear) {
        s.stageClear = false;
        stageCleared(s);
        if (s.trainingMode) {
            endClearedAttempt(s);
            return StepResult::cleared;
        }
        // Outside training the next stage is already running.
    } else if (s.quitRequested) {
        return StepResult::ended;
    }

    ++s.inputIndex;
    if (s.recordDelay > 0)
        --s.recordDelay;
    if (s.controls.notesTimer > 0)
        --s.controls.notesTimer;
    // The end of the set, or a next stage that could not be loaded.
    return s.quitRequested ? StepResult::ended : StepResult::goOn;
}
