/*
 * Owns the graphics mode, the 320x240 virtualScreen and the output buffers, plus the palette and
 * translucency table in 8-bit builds. initVideo starts the library, calls setGfx, and then
 * installs the timer and keyboard. setGfx first destroys every old buffer, then sets a mode and
 * creates new buffers. Each frame, presentFrame copies or stretches virtualScreen onto
 * outputBitmap and adds the FPS text. showFrame then flips the active page, counts the frame and
 * hands the shown bitmap to the platform. applyScreenMode retries a failed full screen as a window
 * and ends the process when that fails too.
 */
#include "video.h"

#include "build_config.h"
#include "fps.h"
#include "log.h"
#include "platform/font.h"
#include "platform/output_settings.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "system_message.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t screenWidth = 320, screenHeight = 240;
BITMAP* virtualScreen = nullptr;
BITMAP* vScreen = nullptr;
BITMAP* page1 = nullptr;
BITMAP* page2 = nullptr;
BITMAP* activePage = nullptr;
PALETTE gamePalette;
COLOR_MAP translucencyTable;

namespace {

// The palette the translucency table was last built over.
PALETTE tablePalette;
// Together with tablePalette, this lets keepForSamePalette skip the rebuild. shutdownVideo clears
// it, so the table is built again after a restart.
bool tableBuilt = false;

constexpr int kVirtualWidth = 320;
constexpr int kVirtualHeight = 240;

int setMode(int card, int w, int h, int virtualW, int virtualH)
{
    return platform().setGfxMode(card, w, h, virtualW, virtualH);
}

// New buffers hold garbage until cleared.
BITMAP* createClearedBitmap(int w, int h)
{
    BITMAP* bitmap = create_bitmap(w, h);
    if (bitmap)
        clear_bitmap(bitmap);
    return bitmap;
}

void destroyFrameBuffers()
{
    destroyPicture(virtualScreen);
    destroyPicture(vScreen);
    destroyPicture(page1);
    destroyPicture(page2);
    activePage = nullptr;
}

// An X11 window gives a second video page only with a virtual screen of twice
// the output height. A display that refuses the taller screen still gets the
// plain mode; its pages then live in memory.
bool setModeForBuild(int card, int w, int h)
{
    // Page-flip builds first ask for a virtual height of twice the output, for example 960 for
    // 640x480. If that is refused, the same card is tried with no virtual screen.
    if (buildConfig.pageFlip() && setMode(card, w, h, w, 2 * h) == 0)
        return true;
    return setMode(card, w, h, 0, 0) == 0;
}

bool createPages(int w, int h)
{
    page1 = create_video_bitmap(w, h);
    // page2 is only tried when page1 exists. If either video bitmap fails, both are dropped and
    // memory bitmaps are made instead, so the pair is not split between video and memory.
    page2 = page1 ? create_video_bitmap(w, h) : nullptr;
    if (!page1 || !page2) {
        destroyPicture(page1);
        destroyPicture(page2);
        page1 = create_bitmap(w, h);
        page2 = create_bitmap(w, h);
        if (!page1 || !page2)
            return false;
    }
    clear_bitmap(page1);
    clear_bitmap(page2);
    // Drawing starts on page2, and showFrame swaps activePage between the two pages after each
    // frame.
    activePage = page2;
    return true;
}

// Loads the palette of the game's bitmaps, sets it and builds the 50 %
// translucency table over it. Without the bitmap the default palette stays,
// so translucent drawing still has a table.
void setPaletteAndTable(ColourTable table)
{
    // The bitmap is loaded only for the palette it fills in, and is destroyed straight after.
    BITMAP* paletteSource = loadPicture("BITMAP\\GENERAL\\POMREL.BMP", gamePalette);
    if (paletteSource) {
        destroy_bitmap(paletteSource);
    } else {
        logger.writeLog("Unable to load POMREL.BMP");
        std::memcpy(gamePalette, default_palette, sizeof(PALETTE));
    }
    set_palette(gamePalette);
    // color_map is pointed at the table before the early return, so it is set even when the
    // rebuild is skipped.
    color_map = &translucencyTable;
    if (table == ColourTable::keepForSamePalette && tableBuilt &&
        std::memcmp(tablePalette, gamePalette, sizeof(PALETTE)) == 0)
        return;
    logger.writeLog("Creating colortable ...");
    // A weight of 128 for each channel gives the 50 % blend, and build progress is written to the
    // log through logColorTableProgress.
    create_trans_table(&translucencyTable, gamePalette, 128, 128, 128, logColorTableProgress);
    logger.writeLog("... Done");
    std::memcpy(tablePalette, gamePalette, sizeof(PALETTE));
    tableBuilt = true;
}

void drawFpsText(BITMAP* target)
{
    char text[32];
    // Adding 1.0 before truncating shows, for example, 59.4 as 60.
    std::snprintf(text, sizeof text, "FPS: %d", int(fpsCounter.fps + 1.0));
    gameFont.drawTextRight(text, buildConfig.highRes() ? 2 : 1, target);
}

} // namespace

BITMAP* outputBitmap() { return buildConfig.pageFlip() ? activePage : vScreen; }

bool initVideo(int w, int h, bool windowed)
{
    // Without a display the library fails to start, and any further call would crash.
    if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0)
        return false;
    // A failed mode returns false with the library started but neither timer nor keyboard
    // installed.
    if (!setGfx(w, h, windowed))
        return false;
    install_timer();
    install_keyboard();
    if (buildConfig.eightBit())
        setPaletteAndTable(ColourTable::rebuild);
    return true;
}

bool setGfx(int w, int h, bool windowed)
{
    // Destroying first means a failed attempt leaves no buffers. outputBitmap then yields null,
    // and presentFrame checks for that before blitting.
    destroyFrameBuffers();
    bool modeSet;
    if (windowed) {
        // Windowed mode sets the colour depth here; full screen sets it in setFullScreenGfx.
        set_color_depth(buildConfig.colorDepth);
        modeSet = setModeForBuild(GFX_AUTODETECT_WINDOWED, w, h);
    } else {
        modeSet = setFullScreenGfx(w, h);
    }
    if (!modeSet)
        return false;

    virtualScreen = createClearedBitmap(kVirtualWidth, kVirtualHeight);
    bool outputMade;
    if (buildConfig.pageFlip()) {
        outputMade = createPages(w, h);
    } else {
        vScreen = createClearedBitmap(w, h);
        outputMade = vScreen != nullptr;
    }
    // If any buffer failed, all of them are destroyed, so callers see either a complete set or
    // none.
    if (!virtualScreen || !outputMade) {
        destroyFrameBuffers();
        return false;
    }
    return true;
}

bool setFullScreenGfx(int w, int h)
{
    request_refresh_rate(60);
    set_color_depth(buildConfig.colorDepth);
    // Each card first tries the page-flip virtual height, so up to four setMode calls are made
    // before this gives up.
    for (int card : {GFX_AUTODETECT_FULLSCREEN, GFX_XWINDOWS_FULLSCREEN}) {
        if (setModeForBuild(card, w, h))
            return true;
    }
    return false;
}

void shutdownVideo()
{
    // Only the buffers that this build kind creates in setGfx are destroyed.
    if (buildConfig.pageFlip()) {
        logger.writeLog("Destroying Pages");
        destroyPicture(page1);
        destroyPicture(page2);
        activePage = nullptr;
        destroyPicture(virtualScreen);
    } else {
        logger.writeLog("Destroying virtualscreen");
        destroyPicture(virtualScreen);
        logger.writeLog("Destroying vscreen");
        destroyPicture(vScreen);
    }
    logger.writeLog("Removing keyboard");
    remove_keyboard();
    logger.writeLog("Removing timer");
    remove_timer();
    logger.writeLog("Removing joystick");
    remove_joystick();
    logger.writeLog("Return to GFX_TEXT mode");
    set_gfx_mode(GFX_TEXT, 0, 0, 0, 0);
    logger.writeLog("allegro_exit();");
    allegro_exit();
    tableBuilt = false;
}

void presentFrame()
{
    BITMAP* output = outputBitmap();
    if (virtualScreen && output) {
        // High-res builds double the 320x240 picture to 640x480; other builds copy it 1:1.
        if (buildConfig.highRes())
            stretch_blit(virtualScreen, output, 0, 0, kVirtualWidth, kVirtualHeight, 0, 0, 640, 480);
        else
            blit(virtualScreen, output, 0, 0, 0, 0, kVirtualWidth, kVirtualHeight);
        // Drawn after the stretch, so the text is at output resolution.
        if (showFps)
            drawFpsText(output);
    }
    showFrame();
}

void showFrame()
{
    BITMAP* const shown = outputBitmap();
    // shown was taken before the swap, so present gets the page just drawn and the next frame
    // draws on the other page.
    if (buildConfig.pageFlip() && activePage)
        activePage = activePage == page1 ? page2 : page1;
    // Counted first: a run without a display may move the clock on in present.
    updateFps();
    platform().present(shown);
}

void applyScreenMode(ColourTable table)
{
    // A window never gets a second try: its failure ends the process with the exit status from
    // reportGraphicsStartFailure.
    if (!setGfx(screenWidth, screenHeight, !fullScreen)) {
        if (!fullScreen)
            std::exit(reportGraphicsStartFailure());
        logger.writeLog("Unable to set full screen mode, using a window");
        fullScreen = false;
        if (!setGfx(screenWidth, screenHeight, true))
            std::exit(reportGraphicsStartFailure());
    }
    // SWITCH_BACKGROUND keeps the game running while its window is not in focus.
    set_display_switch_mode(SWITCH_BACKGROUND);
    if (buildConfig.eightBit())
        setPaletteAndTable(table);
}

void logColorTableProgress(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "Pos: %d", n);
    logger.writeLog(text);
}

int reportGraphicsStartFailure()
{
    logger.writeLog("Unable to initialize Allegro");
    MessageBoxA("Unable to initialize Allegro!", "Error");
    allegro_exit();
    // applyScreenMode passes this value to std::exit.
    return 1;
}
