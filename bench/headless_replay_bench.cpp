// Headless replay speed: whole attempts on every stage of the installed
// stage sets, played by the game's own step without display, timer or
// frames, from the map load to the attempt's end. Two records per stage: the
// ball left alone until the clock runs out (the longest attempt a stage
// has), and the ball rolling right until it clears the stage or is lost.
// Reported as logic steps per second, map load included.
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

void replay(benchmark::State& state, std::string mapFile, uint8_t steering)
{
    const std::vector<uint8_t> record(kInputRecordSize, steering);
    int64_t steps = 0;
    for (auto _ : state) {
        const AttemptResult result = replayAttempt(mapFile, record);
        if (!result.started) {
            state.SkipWithError("the map does not load");
            return;
        }
        steps += result.steps;
    }
    state.SetItemsProcessed(steps);
    state.counters["stepsPerAttempt"] = double(steps) / double(std::max<int64_t>(1, state.iterations()));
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
            benchmark::RegisterBenchmark(("replay/still/" + map).c_str(), replay, map, uint8_t(STEER_NONE));
            benchmark::RegisterBenchmark(("replay/right/" + map).c_str(), replay, map, uint8_t(STEER_RIGHT));
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
