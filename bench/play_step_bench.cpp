// What a pass of the play loop costs: one logic step on the shipped stages
// and on big stages made of copies of the biggest one with enemies, and a whole frame
// (step, world, counters, presentFrame) in each of the eight builds beside
// presentFrame alone, in the same run. A pass has 1/60 s = 16 667 us between
// two ticks.
//
// The ball rolls right from the start of the stage. Only ordinary steps are
// timed: the stage starts again (untimed) before the first step that loses
// the ball or runs a modal sequence with frames of its own (a teleport's
// fade, the clear). Play runs as training, in a scratch copy of the game
// folder's data, where the big stages are written.
//
// With DISPLAY set (for example under Xvfb) every build gets its real
// windowed mode; without one the buffers are memory bitmaps.
#include "../tests/support/tiled_map.h"
#include "support/platform/headless_platform.h"
#include "support/platform/memory_screen.h"

#include "common/map_format.h"
#include "common/paths.h"
#include "data/map.h"
#include "data/map_view.h"
#include "data/stage_set.h"
#include "platform/allegro_platform.h"
#include "platform/fixed_text.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/game_state.h"
#include "play/overlay_drawing.h"
#include "play/play_state.h"
#include "play/play_step.h"
#include "play/play_turn.h"
#include "play/stage_enemies.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"
#include "resources/game_graphics.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <tuple>

namespace {

constexpr int32_t kTrainingBalls = 99;
// Enough ordinary steps to time; a big stage takes long to start again.
constexpr int32_t kMaxSteadySteps = 2000;

struct BenchStage {
    std::string file;
    // Ordinary steps from the stage start before the first that is not.
    int32_t steadySteps = 0;
};

bool haveDisplay = false;
const BuildConfig* loadedBuild = nullptr;

// Pictures take the colour depth at which they are loaded, so every build
// gets its own buffers and its own copy of the game's pictures.
void useBuild(const BuildConfig& build)
{
    if (loadedBuild == &build)
        return;
    freeStage();
    if (gameFont.sheet)
        destroy_bitmap(gameFont.sheet);
    useBuildBuffers(build, haveDisplay);
    gameFont.sheet = loadPicture("BITMAP\\GENERAL\\FONT.BMP");
    loadGameGraphics();
    loadedBuild = &build;
}

// As runGame begins a training attempt.
void startAt(const std::string& file)
{
    PlayState& s = currentPlay;
    s.trainingMode = true;
    s.inputMode = INPUT_PLAY;
    storeText(currentMapFile, file.c_str());
    if (!startStage(s)) {
        std::fprintf(stderr, "%s does not load\n", currentMapFile);
        std::exit(1);
    }
    newGameProgress(s.progress);
    storeBallConstants(s.ball);
    s.progress.lives = kTrainingBalls;
    s.quitRequested = false;
    s.controls = PlayControls{};
}

// One pass of the loop's inner while: the tick the timer would have given,
// the step's snapshot, the step.
StepResult stepOnce()
{
    tickCounter.store(1);
    pollInput();
    PlayIntents intents = readPlayIntents();
    showBeforeStep(currentPlay, intents);
    const PlayOutcome outcome = runPlayStep(currentPlay, intents);
    if (outcome.endedBeforeMoving)
        return outcome.result;
    takeTick();
    return actOnOutcome(currentPlay, outcome);
}

// Frames shown since the last look. A step that shows any has run a modal
// sequence (a fade, the clear); each frame gives it the tick it waits for.
int32_t framesShown = 0;

// Everything but the window scripted: the ball rolls right, each shown frame
// gives one tick, and a message screen (a stage that did not load) ends the run.
void scriptPlay(HeadlessPlatform& headless)
{
    headless.frameLimit = std::numeric_limits<int>::max();
    headless.sounds.recording = false;
    headless.afterFrame = [] { ++framesShown; };
    headless.controls = [](InputSnapshot& s) { s.keys[KEY_RIGHT] = true; };
    headless.onMessage = [](const ShownMessage& message) {
        std::fprintf(stderr, "%s\n", message.text.c_str());
        std::exit(1);
    };
}

bool stillOrdinary(StepResult result)
{
    const bool sequenceRan = framesShown != 0;
    framesShown = 0;
    return !sequenceRan && result == StepResult::goOn &&
           (currentPlay.gameState.state == STATE_PLAY || currentPlay.gameState.state == STATE_INTRO);
}

// Plays the stage untimed up to its first step that is not ordinary.
int32_t countSteadySteps(const std::string& file)
{
    startAt(file);
    framesShown = 0;
    int32_t steps = 0;
    while (steps < kMaxSteadySteps && stillOrdinary(stepOnce()))
        ++steps;
    return steps;
}

// Runs the stage's ordinary steps in turn, starting it again untimed when
// they run out; each iteration also times `afterStep`.
template <typename AfterStep>
void playSteadily(benchmark::State& state, const BenchStage& stage, bool showsFrames, AfterStep afterStep)
{
    startAt(stage.file);
    framesShown = 0;
    int32_t done = 0;
    for (auto _ : state) {
        if (done == stage.steadySteps) {
            state.PauseTiming();
            startAt(stage.file);
            done = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(stepOnce());
        ++done;
        afterStep();
    }
    // Play is the same on every run, so this only fires if it stops being so.
    if (framesShown != (showsFrames ? int32_t(state.iterations()) : 0))
        state.SkipWithError("a timed step ran a modal sequence");
    framesShown = 0;
    state.SetItemsProcessed(state.iterations());
}

void drawFrame()
{
    drawWorld(currentPlay, currentMap, currentMapView);
    drawCounters(currentPlay.progress);
    drawOverlay(currentPlay);
}

void benchStep(benchmark::State& state, const BuildConfig* build, const BenchStage* stage)
{
    useBuild(*build);
    playSteadily(state, *stage, false, [] {});
}

void benchWholeFrame(benchmark::State& state, const BuildConfig* build, const BenchStage* stage)
{
    useBuild(*build);
    playSteadily(state, *stage, true, [] {
        drawFrame();
        presentFrame();
    });
}

// presentFrame alone, of the frame the stage shows at its start.
void benchBarePresent(benchmark::State& state, const BuildConfig* build, const BenchStage* stage)
{
    useBuild(*build);
    startAt(stage->file);
    drawFrame();
    for (auto _ : state)
        presentFrame();
    framesShown = 0;
    state.SetItemsProcessed(state.iterations());
}

pomrel::MapFile readMap(const std::string& file)
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("DATA\\" + file));
    const pomrel::MapParse parsed =
        pomrel::parseMapFile(bytes ? *bytes : std::vector<uint8_t>{}, pomrel::MagicCheck::anyCase);
    if (parsed.status != pomrel::ParseStatus::ok) {
        std::fprintf(stderr, "%s does not parse\n", file.c_str());
        std::exit(1);
    }
    return parsed.map;
}

void writeMap(const std::string& file, const pomrel::MapFile& map)
{
    const std::vector<uint8_t> bytes = pomrel::writeMapFile(map);
    std::ofstream(std::filesystem::path("DATA") / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The map with the most cells, of those with the most tiles; with
// `withEnemies` only maps that have enemies count, when there are any.
std::string biggestStage(bool withEnemies)
{
    std::string biggest;
    int64_t biggestCells = -1;
    size_t biggestTiles = 0;
    for (int32_t i = 0; i < stageCount; ++i) {
        const pomrel::MapFile m = readMap(mapFiles[i]);
        if (withEnemies && m.enemies.empty())
            continue;
        const int64_t cells = int64_t(m.width) * m.height;
        if (cells > biggestCells || (cells == biggestCells && m.tiles.size() > biggestTiles)) {
            biggest = mapFiles[i];
            biggestCells = cells;
            biggestTiles = m.tiles.size();
        }
    }
    return biggest.empty() ? biggestStage(false) : biggest;
}

BenchStage describe(const std::string& file)
{
    BenchStage stage{file, countSteadySteps(file)};
    std::printf("%-18s %4d x %-4d cells, %7d tiles, %6d pick-ups, %5d enemies, %4d ordinary steps rolling right\n",
                file.c_str(), currentMap.width, currentMap.height, currentMap.mapTileCount, currentMap.bonusCount,
                int32_t(currentPlay.mapEnemies.size()), stage.steadySteps);
    std::fflush(stdout);
    return stage;
}

// `copies` copies of `stage` laid out as squarely as the largest map the
// editor makes allows.
std::pair<int32_t, int32_t> layoutOf(const pomrel::MapFile& stage, int32_t copies)
{
    std::pair<int32_t, int32_t> best{copies, 1};
    int64_t bestSide = INT64_MAX;
    for (int32_t across = 1; across <= copies; ++across) {
        const int32_t down = copies / across;
        if (across * down != copies || across * stage.width > pomrel::kMaxMapSide ||
            down * stage.height > pomrel::kMaxMapSide)
            continue;
        const int64_t side = std::max(int64_t(across) * stage.width, int64_t(down) * stage.height);
        if (side < bestSide) {
            best = {across, down};
            bestSide = side;
        }
    }
    return best;
}

// Big stages: copies of `base` with its enemies in every copy.
std::vector<std::pair<std::string, std::string>> writeBigStages(const std::string& base)
{
    const pomrel::MapFile stage = readMap(base);
    std::vector<std::pair<std::string, std::string>> made;
    for (int32_t copies : {16, 64, 512}) {
        const auto [across, down] = layoutOf(stage, copies);
        const std::string label = std::to_string(copies) + "x";
        const std::string file = "BIG" + label + ".MAP";
        writeMap(file, tiled_map::tiled(stage, across, down));
        made.push_back({"tiles" + label, file});
    }
    // A wide stage a player might make, and the largest the editor makes.
    for (const auto& [w, h] : {std::pair{550, 100}, std::pair{pomrel::kMaxMapSide, pomrel::kMaxMapSide}}) {
        const std::string label = std::to_string(w) + "x" + std::to_string(h);
        const std::string file = "CELLS" + label + ".MAP";
        const pomrel::MapFile copies =
            tiled_map::tiled(stage, (w + stage.width - 1) / stage.width, (h + stage.height - 1) / stage.height);
        writeMap(file, tiled_map::cropped(copies, w, h));
        made.push_back({"cells" + label, file});
    }
    return made;
}

const BuildConfig* buildNamed(const std::string& name)
{
    for (const NamedBuild& b : kBuilds)
        if (name == b.name)
            return &b.build;
    std::abort();
}

// Prints each build's whole frame as a multiple of its bare present.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nWhole frame / bare present on the biggest shipped stage:\n");
        for (const NamedBuild& b : kBuilds) {
            const auto whole = times.find(std::string("wholeFrame/") + b.name);
            const auto bare = times.find(std::string("barePresent/") + b.name);
            if (whole != times.end() && bare != times.end() && bare->second > 0)
                std::printf("  %-5s %.2fx\n", b.name, whole->second / bare->second);
        }
    }

private:
    std::map<std::string, double> times;
};

// Works in a scratch copy of the game folder's data, removed at the end.
std::filesystem::path scratchCopy()
{
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/pomrel_bench_XXXXXX";
    if (!mkdtemp(pattern))
        std::exit(1);
    const fs::path scratch = pattern;
    for (const char* folder : {"DATA", "BITMAP"})
        fs::copy(fs::path(POMREL_GAME_DIR) / folder, scratch / folder, fs::copy_options::recursive);
    fs::current_path(scratch);
    return scratch;
}

} // namespace

int main(int argc, char** argv)
{
    haveDisplay = std::getenv("DISPLAY") != nullptr && install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) == 0;
    if (!haveDisplay && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    std::printf("Presenting to %s\n", haveDisplay ? "a window on the display" : "memory bitmaps (no display)");
    const std::filesystem::path scratch = scratchCopy();
    static AllegroPlatform window;
    static HeadlessPlatform headless;
    if (haveDisplay)
        headless.display = &window;
    scriptPlay(headless);
    gameFont.loadFont("DATA\\FONT.FNT");
    if (!loadStageSet("DEFAULT.STG") || stageCount < 1)
        return 1;

    const BuildConfig* ld16 = buildNamed("LD16");
    useBuild(*ld16);
    const std::string biggest = biggestStage(false);
    const std::string copied = biggestStage(true);
    std::vector<std::pair<std::string, BenchStage>> stages = {{"first", describe(mapFiles[0])},
                                                              {"biggest", describe(biggest)}};
    if (copied != biggest)
        stages.push_back({"copied", describe(copied)});
    for (const auto& [label, file] : writeBigStages(copied))
        stages.push_back({label, describe(file)});

    for (const auto& [label, stage] : stages)
        benchmark::RegisterBenchmark(("step/" + label).c_str(), benchStep, ld16, &stage);
    const BenchStage* biggestShipped = &stages[1].second;
    for (const NamedBuild& b : kBuilds) {
        benchmark::RegisterBenchmark((std::string("wholeFrame/") + b.name).c_str(), benchWholeFrame, &b.build,
                                     biggestShipped);
        benchmark::RegisterBenchmark((std::string("barePresent/") + b.name).c_str(), benchBarePresent, &b.build,
                                     biggestShipped);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::filesystem::current_path("/");
    std::filesystem::remove_all(scratch);
    return 0;
}
