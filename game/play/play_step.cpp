/*
 * Runs one logic step over a PlayState. The controls are read first and may end the step before
 * anything moves. Otherwise the clock, the fall check, the moving objects, the map and the state
 * machine step in that order, and then the step's counters advance. Every return goes through
 * outcome, which hands the reported events to the loop.
 */
#include "play/play_step.h"

#include "data/map.h"
#include "play/camera.h"
#include "play/game_state.h"
#include "play/motion.h"
#include "play/play_controls.h"
#include "play/stage_clock.h"
#include "play/stage_restart.h"
#include "play/step_events.h"

#include <utility>

namespace {

constexpr int32_t kTrainingBalls = 99;

void stepMovingObjects(PlayState& s)
{
    stepObject(s, s.ball);
    for (Enemy& enemy : s.mapEnemies)
        stepObject(s, enemy);
}

// The clear after the move matters: a moved-from vector is only valid but unspecified, and
// stepEvents must be empty between steps.
PlayOutcome outcome(PlayState& s, StepResult result, bool beforeMoving = false)
{
    PlayOutcome out;
    out.result = result;
    out.endedBeforeMoving = beforeMoving;
    out.events = std::move(s.stepEvents);
    s.stepEvents.clear();
    return out;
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

PlayOutcome playStep(PlayState& s, const PlayIntents& intents)
{
    s.stepEvents.clear();
    switch (readPlayControls(s, intents)) {
    case ControlResult::leaveGame:
        return outcome(s, StepResult::ended, true);
    case ControlResult::recordDemo:
        return outcome(s, StepResult::recordDemo, true);
    case ControlResult::play:
        break;
    }
    stepStageClock(s);
    checkFallenBall(s);
    stepMovingObjects(s);
    stepMap(s, currentMap);
    stepGameState(s);

    // A clear wins over a quit in the same step. In a game the step carries on, and the
    // exitReached event makes the loop run the stage clear.
    if (s.stageClear) {
        s.stageClear = false;
        reportExitReached(s);
        // A training attempt ends at its first clear; in a game the loop
        // starts the next stage.
        if (s.trainingMode)
            return outcome(s, StepResult::cleared);
    } else if (s.quitRequested) {
        return outcome(s, StepResult::ended);
    }

    // Only steps that did not return early advance these counters.
    ++s.inputIndex;
    if (s.recordDelay > 0)
        --s.recordDelay;
    if (s.controls.notesTimer > 0)
        --s.controls.notesTimer;
    return outcome(s, s.quitRequested ? StepResult::ended : StepResult::goOn);
}
