#include "play/play_step.h"

#include "common/demo_file.h"
#include "data/map.h"
#include "platform/timer.h"
#include "play/ball.h"
#include "play/camera.h"
#include "play/clear_time.h"
#include "play/game_state.h"
#include "play/motion.h"
#include "play/play_globals.h"
#include "play/play_sequences.h"
#include "play/stage_clear.h"
#include "play/stage_clock.h"
#include "play/stage_enemies.h"
#include "play/stage_start.h"

namespace {

constexpr int32_t kTrainingBalls = 99;

// A training attempt ends at its first clear; a recorded one is saved.
void endClearedAttempt()
{
    makeTimeText();
    if (inputMode == INPUT_RECORD) {
        playSequences().nameDemo(pomrel::kDemoCleared);
        playSequences().fadeOut();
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

} // namespace

PlayControls beginPlay()
{
    newGameProgress();
    storeBallConstants(ball);
    if (trainingMode)
        progress.lives = kTrainingBalls;
    quitRequested = false;
    return PlayControls{};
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

    // Taken before the world moves: the sequences that the step may ask for
    // run on ticks of their own.
    takeTick();
    stepMovingObjects();
    stepMap(currentMap);
    stepGameState(gameState);

    if (stageClear) {
        stageClear = false;
        stageCleared();
        if (trainingMode) {
            endClearedAttempt();
            return StepResult::cleared;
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
