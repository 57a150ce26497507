// The per-frame cost of putting virtualScreen on the display (presentFrame,
// which ends in showFrame) in each of the eight build configurations, with
// and without the frame-rate text.
//
// With DISPLAY set (for example under Xvfb) every configuration gets its real
// windowed mode; without one the buffers are memory bitmaps and only the copy
// or stretch into the output bitmap is measured.
#include "data/settings.h"
#include "platform/build_config.h"
#include "platform/video.h"
#include "support/platform/memory_screen.h"

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool haveDisplay = false;

void presentFrames(benchmark::State& state, BuildConfig build)
{
    useBuildBuffers(build, haveDisplay);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            putpixel(virtualScreen, x, y, makecol(x & 255, y & 255, (x ^ y) & 255));
    showFps = state.range(0) != 0;

    for (auto _ : state)
        presentFrame();

    state.SetItemsProcessed(state.iterations());
    showFps = false;
}

} // namespace

int main(int argc, char** argv)
{
    haveDisplay = std::getenv("DISPLAY") != nullptr && install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) == 0;
    if (!haveDisplay && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    std::printf("Presenting to %s\n", haveDisplay ? "a window on the display" : "memory bitmaps (no display)");

    for (const NamedBuild& c : kBuilds) {
        benchmark::RegisterBenchmark((std::string("presentFrame/") + c.name).c_str(), presentFrames, c.build)
            ->ArgName("fps")
            ->Arg(0)
            ->Arg(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
