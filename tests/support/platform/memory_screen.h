// The frame buffers of a build configuration as memory bitmaps, for
// benchmarks that run without a display.
#pragma once

#include "platform/build_config.h"

struct NamedBuild {
    const char* name;
    BuildConfig build;
};

inline const NamedBuild kBuilds[] = {
    {"LD8", {320, 240, RenderMethod::DoubleBuffer, 8, "", ""}},
    {"LP8", {320, 240, RenderMethod::PageFlip, 8, "", ""}},
    {"HD8", {640, 480, RenderMethod::DoubleBuffer, 8, "", ""}},
    {"HP8", {640, 480, RenderMethod::PageFlip, 8, "", ""}},
    {"LD16", {320, 240, RenderMethod::DoubleBuffer, 16, "", ""}},
    {"LP16", {320, 240, RenderMethod::PageFlip, 16, "", ""}},
    {"HD16", {640, 480, RenderMethod::DoubleBuffer, 16, "", ""}},
    {"HP16", {640, 480, RenderMethod::PageFlip, 16, "", ""}},
};

// Makes `build` the running configuration: its colour depth, and for 8-bit
// builds the game's palette (from the current folder's ball sheet, else the
// library's default) with a translucency table over it, then a cleared
// virtualScreen and the build's output buffers. Earlier buffers are
// destroyed; pictures loaded before keep their old depth.
void useMemoryBuffers(const BuildConfig& build);

// Makes `build` the running configuration: with a display its real windowed
// mode (and in 8-bit builds its palette and table), else memory buffers as
// useMemoryBuffers makes them.
void useBuildBuffers(const BuildConfig& build, bool haveDisplay);

// What most game tests draw on: virtualScreen and a 320x240 vScreen as
// cleared memory bitmaps of the current colour depth, for the default
// double-buffer build. releaseMemoryScreen destroys every frame buffer.
void useMemoryScreen();
void releaseMemoryScreen();
