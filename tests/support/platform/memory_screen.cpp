/*
 * Sets the game's frame-buffer globals up as memory bitmaps so that tests and benchmarks can draw
 * without a display. Each setup calls releaseMemoryScreen first, so the buffers made before are
 * destroyed and their pointers nulled. useBuildBuffers takes the memory path only when there is no
 * display.
 */
#include "memory_screen.h"

#include "common/paths.h"
#include "data/settings.h"
#include "platform/video.h"

#include <allegro.h>

#include <cstring>

namespace {

void destroy(BITMAP*& b)
{
    // Destroying and then nulling means that releasing the same global twice does nothing the
    // second time.
    if (b)
        destroy_bitmap(b);
    b = nullptr;
}

// The bitmap is cleared because create_bitmap leaves its pixels undefined.
BITMAP* clearedBitmap(int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    clear_bitmap(b);
    return b;
}

// As the game sets it up at start: translucent drawing blends through color_map.
void useGamePalette()
{
    // Only the palette that load_bitmap fills is wanted, so the bitmap is dropped. When the file
    // fails to load, the library's default palette is used.
    BITMAP* source = load_bitmap(pomrel::resolvePath("BITMAP\\GENERAL\\POMREL.BMP").c_str(), gamePalette);
    if (source)
        destroy_bitmap(source);
    else
        std::memcpy(gamePalette, default_palette, sizeof(PALETTE));
    set_palette(gamePalette);
    // Weights of 128 on each channel blend the two colours about half and half.
    create_trans_table(&translucencyTable, gamePalette, 128, 128, 128, nullptr);
    color_map = &translucencyTable;
}

} // namespace

void releaseMemoryScreen()
{
    for (BITMAP** b : {&virtualScreen, &vScreen, &page1, &page2})
        destroy(*b);
    // activePage pointed at page1 or page2, which are now destroyed.
    activePage = nullptr;
}

void useMemoryScreen()
{
    releaseMemoryScreen();
    virtualScreen = clearedBitmap(320, 240);
    vScreen = clearedBitmap(320, 240);
}

void useMemoryBuffers(const BuildConfig& build)
{
    buildConfig = build;
    screenWidth = build.width;
    screenHeight = build.height;
    fullScreen = false;
    releaseMemoryScreen();

    // The depth is set before any bitmap is made, so every buffer below gets it.
    set_color_depth(build.colorDepth);
    if (build.eightBit())
        useGamePalette();
    virtualScreen = clearedBitmap(320, 240);
    if (build.pageFlip()) {
        page1 = clearedBitmap(screenWidth, screenHeight);
        page2 = clearedBitmap(screenWidth, screenHeight);
        activePage = page2;
    } else {
        vScreen = clearedBitmap(screenWidth, screenHeight);
    }
}

void useBuildBuffers(const BuildConfig& build, bool haveDisplay)
{
    if (!haveDisplay)
        return useMemoryBuffers(build);
    buildConfig = build;
    screenWidth = build.width;
    screenHeight = build.height;
    fullScreen = false;
    applyScreenMode();
}
