// Headless replay speed: every stage of the installed stage sets played to
// its clear by the steering script kept beside its map source
// (assets/maps/<map>.steer, read when the benchmark starts, so a stage and
// its script changed together are measured as they are). The game's own step
// runs without display, timer or frames, from the map load to the clear.
// Reported as logic steps per second, map load included, and the steps the
// clear takes; a script that no longer clears its stage is reported as an
// error, not timed.
#include "steering_script.h"
#include "text_source.h"

#include "data/stage_set.h"
#include "play/headless_play.h"
#include "play/play_globals.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void replayToClear(benchmark::State& state, const std::string& mapFile)
{
    std::vector<uint8_t> steering;
    try {
        steering = assets::readStageSteering(ASSET_MAPS_DIR, mapFile);
    } catch (const assets::SourceError& error) {
        state.SkipWithError(error.what());
        return;
    }
    int64_t steps = 0;
    for (auto _ : state) {
        const AttemptResult result = replayAttempt(mapFile, steering);
        if (result.end != AttemptEnd::cleared) {
            state.SkipWithError(result.started ? "the steering script does not clear the stage"
                                               : "the map does not load");
            return;
        }
        steps += result.steps;
    }
    state.SetItemsProcessed(steps);
    state.counters["stepsToClear"] = double(steps) / double(std::max<int64_t>(1, state.iterations()));
}

} // namespace

int main(int argc, char** argv)
{
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    set_color_depth(16);
    std::filesystem::current_path(POMREL_GAME_DIR);
    for (const char* set : {"DEFAULT.STG", "pomreldata.dat"}) {
        if (!loadStageSet(set))
            continue;
        for (int32_t i = 0; i < stageCount; ++i) {
            const std::string map = mapFiles[i];
            benchmark::RegisterBenchmark(("replay/clear/" + map).c_str(), replayToClear, map);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
