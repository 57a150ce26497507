// Any bytes, loaded as a stage map through the game's own stage start, give
// a stage that plays: a few steps of play with the ball rolling right, and a
// frame of the world drawn after each. Run with POMREL_GAME_DIR naming the
// built game folder, so the map's tileset, pictures and animations exist.
#include "game_fuzz_setup.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/fixed_text.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/play_state.h"
#include "play/play_step.h"
#include "play/play_turn.h"
#include "play/stage_enemies.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"
#include "resources/game_graphics.h"
#include "support/platform/memory_screen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    HeadlessPlatform& headless = startGameWithoutDisplay();
    useMemoryBuffers(kBuilds[4].build); // LD16
    loadGameGraphics();
    // The ball rolls right. A fade or the clear that a step asks for shows
    // frames of its own and waits for the tick each one gives.
    headless.controls = [](InputSnapshot& s) { s.keys[KEY_RIGHT] = true; };
    // As the game does at shutdown: the map's pictures are the game's to free.
    std::atexit([] { freeStage(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeInput("DATA/FUZZ.MAP", data, size);
    PlayState& play = currentPlay;
    play.trainingMode = true;
    play.inputMode = INPUT_PLAY;
    storeText(currentMapFile, "FUZZ.MAP");
    if (!startStage(play))
        return 0;
    beginPlay(play);
    for (int step = 0; step < 20; ++step) {
        tickCounter.store(1);
        pollInput();
        PlayIntents intents = readPlayIntents();
        showBeforeStep(play, intents);
        const PlayOutcome outcome = runPlayStep(play, intents);
        if (outcome.endedBeforeMoving)
            break;
        takeTick();
        if (actOnOutcome(play, outcome) != StepResult::goOn)
            break;
        drawWorld(play, currentMap, currentMapView);
    }
    return 0;
}
