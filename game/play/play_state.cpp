#include "play/play_state.h"

#include "play/demo_files.h"
#include "play/headless_play.h"
#include "play/stage_start.h"

#include <cstring>

PlayState currentPlay;

void resetPlayState()
{
    resetHeadlessAttempt();
    currentPlay = PlayState{};
    stageReady = false;
    std::memset(currentMapFile, 0, sizeof currentMapFile);
    std::memset(playbackName, 0, sizeof playbackName);
}
