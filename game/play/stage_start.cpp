/*
 * Loads currentMapFile and sets up a stage in a PlayState. This covers enemies and map animations
 * from the map, a full clock, zeroed stage takings, the ball bound and at rest at the start, the
 * intro state and the song. stageReady records whether the last attempt succeeded.
 */
#include "play/stage_start.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/video.h"
#include "play/camera.h"
#include "play/game_state.h"
#include "play/map_anims.h"
#include "play/play_globals.h"
#include "play/stage_enemies.h"
#include "resources/animation.h"
#include "resources/game_graphics.h"
#include "resources/sound_effects.h"

bool stageReady = false;

namespace {

constexpr int32_t kBallCell = 16;
constexpr float kNormalSongSpeed = 1.0f;

} // namespace

bool startStage(PlayState& s)
{
    // On failure s is left untouched, and stageReady is cleared so the loop will not run on it.
    if (!loadMap(currentMapFile)) {
        stageReady = false;
        return false;
    }
    buildStageEnemies(s, currentMap);
    placeMapAnims(s, currentMap);
    endFreeLook(s);
    resetStageClock(s);
    s.progress.bonusesTaken = 0;
    s.progress.cupFound = false;
    s.progress.goldTaken = 0;
    placeBallAtStart(s.ball);
    s.inputIndex = 0;

    resetObjectAnims(s);
    clearParticles(s.particles);
    bindBall(s.ball);
    resetBall(s.ball);

    setGameState(s.gameState, STATE_INTRO);
    resetGameState(s.gameState);
    if (s.inputMode == INPUT_RECORD)
        soundEffects[SND_START].playSample();
    // A song that goes on from the stage before keeps its place.
    if (!currentMapView.stageSong.playing) {
        currentMapView.stageSong.setSongSpeed(kNormalSongSpeed);
        currentMapView.stageSong.playSong();
    }
    stageReady = true;
    return true;
}

void bindBall(Ball& ball) { setAnim(ball.anim, &ballAnim, ballBitmap, virtualScreen, kBallCell, kBallCell); }
