// What a pass of the play loop costs on the shipped data: one logic step, one
// frame drawn into virtualScreen, and step + frame + presentFrame in two
// builds, each on the default set's first stage and on its biggest map. A
// pass of step and frame has 1/60 s = 16 667 us between two ticks.
//
// The ball rolls right from the start of the stage. Only ordinary steps are
// timed: the stage starts again (untimed) before the first step that loses
// the ball or runs a modal sequence with frames of its own (a teleport's
// fade, the clear). Play runs as training so that nothing is written into
// the game folder; until such a step, a training step is a game's step.
#include "memory_screen.h"

#include "data/fixed_text.h"
#include "data/map.h"
#include "data/stage_set.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/counters_drawing.h"
#include "play/game_graphics.h"
#include "play/game_state.h"
#include "play/overlay_drawing.h"
#include "play/play_globals.h"
#include "play/play_step.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"
#include "resources/font.h"
#include "resources/picture.h"
#include "screens/message_box.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int32_t kTrainingBalls = 99;

struct BenchStage {
    int32_t index = 0;
    // Ordinary steps from the stage start before the first that is not.
    int32_t steadySteps = 0;
};

const BuildConfig* loadedBuild = nullptr;

// Pictures take the colour depth at which they are loaded, so every build
// gets its own buffers and its own copy of the game's pictures.
void useBuild(const BuildConfig& build)
{
    if (loadedBuild == &build)
        return;
    freeMap();
    if (gameFont.sheet)
        destroy_bitmap(gameFont.sheet);
    useMemoryBuffers(build);
    gameFont.sheet = loadPicture("BITMAP\\GENERAL\\FONT.BMP");
    loadGameGraphics();
    loadedBuild = &build;
}

// As runGame begins a training attempt.
PlayControls startAt(int32_t stage)
{
    trainingMode = true;
    inputMode = INPUT_PLAY;
    progress.stageIndex = stage;
    storeText(currentMapFile, mapFiles[stage]);
    if (!startStage()) {
        std::fprintf(stderr, "%s does not load\n", currentMapFile);
        std::exit(1);
    }
    newGameProgress();
    storeBallConstants(ball);
    progress.lives = kTrainingBalls;
    quitRequested = false;
    return PlayControls{};
}

// One pass of the loop's inner while: the tick the timer would have given,
// the step's snapshot, the step.
StepResult stepOnce(PlayControls& controls)
{
    tickCounter.store(1);
    pollInput();
    return playStep(controls);
}

// Frames shown since the last look. A step that shows any has run a modal
// sequence (a fade, the clear); each frame gives it the tick it waits for.
int32_t framesShown = 0;

void countShownFrames()
{
    framePresentedHook = [] {
        ++framesShown;
        tickCounter += 1;
    };
}

bool stillOrdinary(StepResult result)
{
    const bool sequenceRan = framesShown != 0;
    framesShown = 0;
    return !sequenceRan && result == StepResult::goOn &&
           (gameState.state == STATE_PLAY || gameState.state == STATE_INTRO);
}

// Plays the stage untimed up to its first step that is not ordinary.
int32_t countSteadySteps(int32_t stage)
{
    PlayControls controls = startAt(stage);
    framesShown = 0;
    int32_t steps = 0;
    while (steps < kInputRecordSize && stillOrdinary(stepOnce(controls)))
        ++steps;
    return steps;
}

// Runs the stage's ordinary steps in turn, starting it again untimed when
// they run out; each iteration also times `afterStep`.
template <typename AfterStep>
void playSteadily(benchmark::State& state, const BenchStage& stage, bool showsFrames, AfterStep afterStep)
{
    PlayControls controls = startAt(stage.index);
    framesShown = 0;
    int32_t done = 0;
    for (auto _ : state) {
        if (done == stage.steadySteps) {
            state.PauseTiming();
            controls = startAt(stage.index);
            done = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(stepOnce(controls));
        ++done;
        afterStep();
    }
    // Play is the same on every run, so this only fires if it stops being so.
    if (framesShown != (showsFrames ? int32_t(state.iterations()) : 0))
        state.SkipWithError("a timed step ran a modal sequence");
    framesShown = 0;
}

void drawFrame()
{
    drawWorld(currentMap);
    drawCounters();
    drawOverlay(gameState);
}

void benchStep(benchmark::State& state, const BuildConfig* build, BenchStage stage)
{
    useBuild(*build);
    playSteadily(state, stage, false, [] {});
}

// The frame halfway through the stage's ordinary steps, drawn again and again.
void benchFrame(benchmark::State& state, const BuildConfig* build, BenchStage stage)
{
    useBuild(*build);
    PlayControls controls = startAt(stage.index);
    for (int32_t i = 0; i < stage.steadySteps / 2; ++i)
        stepOnce(controls);
    for (auto _ : state) {
        drawFrame();
        benchmark::ClobberMemory();
    }
}

void benchPass(benchmark::State& state, const BuildConfig* build, BenchStage stage)
{
    useBuild(*build);
    playSteadily(state, stage, true, [] {
        drawFrame();
        presentFrame();
    });
}

// The map with the most cells, of those with the most tiles.
int32_t biggestStage()
{
    int32_t biggest = 0;
    int64_t biggestCells = -1;
    int32_t biggestTiles = -1;
    for (int32_t i = 0; i < stageCount; ++i) {
        if (!loadMap(mapFiles[i]))
            continue;
        const int64_t cells = int64_t(currentMap.width) * currentMap.height;
        if (cells > biggestCells || (cells == biggestCells && currentMap.mapTileCount > biggestTiles)) {
            biggest = i;
            biggestCells = cells;
            biggestTiles = currentMap.mapTileCount;
        }
    }
    return biggest;
}

BenchStage describe(int32_t index)
{
    BenchStage stage{index, countSteadySteps(index)};
    std::printf("%-9s %3d x %-3d cells, %4d tiles, %3d pick-ups, %2d enemies, %4d ordinary steps rolling right\n",
                mapFiles[index], currentMap.width, currentMap.height, currentMap.mapTileCount, currentMap.bonusCount,
                mapEnemyCount, stage.steadySteps);
    std::fflush(stdout);
    return stage;
}

const BuildConfig* buildNamed(const std::string& name)
{
    for (const NamedBuild& b : kBuilds)
        if (name == b.name)
            return &b.build;
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    // No display: memory bitmaps, pictures and drawing work without one.
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    std::filesystem::current_path(POMREL_GAME_DIR);
    messageBoxOverride = [](const char*, const char* text) {
        std::fprintf(stderr, "%s\n", text);
        std::exit(1);
        return 0;
    };
    setInputSource([](InputSnapshot& s) {
        s = InputSnapshot{};
        s.keys[KEY_RIGHT] = true;
    });
    countShownFrames();
    gameFont.loadFont("DATA\\FONT.FNT");
    if (!loadStageSet("DEFAULT.STG") || stageCount < 1)
        return 1;

    const BuildConfig* ld16 = buildNamed("LD16");
    useBuild(*ld16);
    const int32_t biggest = biggestStage();
    const std::pair<const char*, BenchStage> stages[] = {{"first", describe(0)}, {"biggest", describe(biggest)}};

    for (const auto& [label, stage] : stages) {
        const std::string suffix = std::string("/") + label;
        benchmark::RegisterBenchmark(("step" + suffix).c_str(), benchStep, ld16, stage);
        benchmark::RegisterBenchmark(("frame/LD16" + suffix).c_str(), benchFrame, ld16, stage);
        for (const char* name : {"LD16", "HD8"}) {
            benchmark::RegisterBenchmark(("stepFramePresent/" + std::string(name) + suffix).c_str(), benchPass,
                                         buildNamed(name), stage);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
