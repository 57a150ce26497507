#include "play/play_state.h"

#include "play/ball.h"
#include "play/demo_files.h"
#include "play/game_state.h"
#include "play/headless_play.h"
#include "play/particles.h"
#include "play/play_globals.h"
#include "play/stage_enemies.h"
#include "play/stage_start.h"

#include <algorithm>
#include <cstring>
#include <iterator>

void resetPlayState()
{
    resetHeadlessAttempt();
    ball = Ball();
    freeStageEnemies();
    particles.fill(Particle{});
    gameState = GameState{};
    stageReady = false;

    progress = Progress{};
    inputMode = INPUT_PLAY;
    trainingMode = false;
    quitRequested = false;
    stageClear = false;
    std::fill(std::begin(inputRecord), std::end(inputRecord), uint8_t(0));
    inputIndex = 0;
    recordDelay = 0;
    std::memset(currentMapFile, 0, sizeof currentMapFile);
    std::memset(playbackName, 0, sizeof playbackName);
}
