#include "common/demo_file.h"
#include "data/map.h"
#include "play/camera.h"
#include "play/game_state.h"
#include "play/play_state.h"
#include "play/stage_restart.h"
#include "play/step_events.h"

namespace {

// Training plays with 99 balls that are never used up, so a lost ball there
// always leads back into the stage or, in a demo, ends the attempt. True
// when the attempt has ended: nothing more happens in this step.
bool endDying(PlayState& s)
{
    GameState& gs = s.gameState;
    if (!s.trainingMode)
        --s.progress.lives;
    // Below zero only if something else took a ball too; it ends the game all the same.
    if (s.progress.lives <= 0) {
        gs.state = STATE_GAME_OVER;
        gs.counter = 0;
        return false;
    }
    reportWorldFade(s, PlayEvent::Kind::fadeWorldToBlack);
    if (s.inputMode == INPUT_PLAYBACK || s.inputMode == INPUT_RECORD) {
        s.quitRequested = true;
        if (s.inputMode == INPUT_RECORD) {
            reportNameDemo(s, pomrel::kDemoLost);
            reportFadeOut(s);
        }
        s.inputMode = INPUT_PLAY;
        return true;
    }
    restartStage(s);
    // The camera jumps to the start before the world fades in.
    stepMap(s, currentMap);
    gs.state = STATE_PLAY;
    gs.counter = 0;
    reportWorldFade(s, PlayEvent::Kind::fadeInFromBlack);
    return false;
}

void stepPopup(GameState& gs)
{
    if (!gs.popupOn)
        return;
    ++gs.popupSteps;
    gs.popupY -= 0.5f;
    if (gs.popupSteps >= kPopupSteps)
        gs.popupOn = false;
}

} // namespace

void stepGameState(PlayState& s)
{
    GameState& gs = s.gameState;
    switch (gs.state) {
    case STATE_INTRO:
        if (++gs.counter == kIntroSteps)
            gs.state = STATE_PLAY;
        break;
    case STATE_DYING:
        // An ended demo attempt leaves the popup where it was.
        if (++gs.counter == kDyingSteps && endDying(s))
            return;
        break;
    case STATE_GAME_OVER:
        if (++gs.counter == kGameOverSteps) {
            reportWorldFade(s, PlayEvent::Kind::fadeWorldToBlack);
            s.quitRequested = true;
        }
        break;
    default:
        break;
    }
    stepPopup(gs);
}
