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

#include <allegro.h>
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool haveDisplay = false;

struct Config {
    const char* name;
    BuildConfig build;
};

const Config kConfigs[] = {
    {"LD8", {320, 240, RenderMethod::DoubleBuffer, 8, "", ""}},
    {"LP8", {320, 240, RenderMethod::PageFlip, 8, "", ""}},
    {"HD8", {640, 480, RenderMethod::DoubleBuffer, 8, "", ""}},
    {"HP8", {640, 480, RenderMethod::PageFlip, 8, "", ""}},
    {"LD16", {320, 240, RenderMethod::DoubleBuffer, 16, "", ""}},
    {"LP16", {320, 240, RenderMethod::PageFlip, 16, "", ""}},
    {"HD16", {640, 480, RenderMethod::DoubleBuffer, 16, "", ""}},
    {"HP16", {640, 480, RenderMethod::PageFlip, 16, "", ""}},
};

void destroy(BITMAP*& b)
{
    if (b)
        destroy_bitmap(b);
    b = nullptr;
}

void useMemoryBuffers()
{
    destroy(virtualScreen);
    destroy(vScreen);
    destroy(page1);
    destroy(page2);
    set_color_depth(buildConfig.colorDepth);
    if (buildConfig.eightBit())
        set_palette(default_palette);
    virtualScreen = create_bitmap(320, 240);
    if (buildConfig.pageFlip()) {
        page1 = create_bitmap(screenWidth, screenHeight);
        page2 = create_bitmap(screenWidth, screenHeight);
        activePage = page2;
    } else {
        vScreen = create_bitmap(screenWidth, screenHeight);
    }
}

void presentFrames(benchmark::State& state, BuildConfig build)
{
    buildConfig = build;
    screenWidth = build.width;
    screenHeight = build.height;
    fullScreen = false;
    if (haveDisplay)
        applyScreenMode();
    else
        useMemoryBuffers();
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
    haveDisplay = std::getenv("DISPLAY") != nullptr &&
                  install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) == 0;
    if (!haveDisplay && install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return 1;
    std::printf("Presenting to %s\n", haveDisplay ? "a window on the display" : "memory bitmaps (no display)");

    for (const Config& c : kConfigs) {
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
