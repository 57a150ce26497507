#include "play/play_step.h"

#include "common/demo_file.h"
#include "data/clear_time.h"
#include "data/map.h"
#include "platform/timer.h"
#include "play/ball.h"
#include "play/camera.h"
#include "play/fades.h"
#include "play/game_state.h"
#include "play/motion.h"
#include "play/play_globals.h"
#include "play/stage_clear.h"
#include "play/stage_clock.h"
#include "screens/demo_name_entry.h"

namespace {

// A training attempt ends at its first clear; a recorded one is saved.
void endClearedAttempt()
{
    makeTimeText();
    if (inputMode == INPUT_RECORD) {
        saveDemo(pomrel::kDemoCleared);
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

} // namespace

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
