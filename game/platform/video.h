// Graphics mode, frame buffers and frame presentation. Every screen draws into
// the 320x240 `virtualScreen`; only this module knows how it reaches the display.
#pragma once

#include <allegro.h>

#include <cstdint>

extern int32_t screenWidth, screenHeight;

extern BITMAP* virtualScreen;
// Double-buffer builds.
extern BITMAP* vScreen;
// Page-flip builds: `activePage` is the hidden page that is drawn next.
// The pages are video bitmaps, or memory bitmaps shown by a blit when the
// display cannot give two pages.
extern BITMAP* page1;
extern BITMAP* page2;
extern BITMAP* activePage;

// 8-bit builds.
extern PALETTE gamePalette;
extern COLOR_MAP translucencyTable;

// vScreen in double-buffer builds, activePage in page-flip builds.
BITMAP* outputBitmap();

// Starts the library, a mode and the frame buffers, then timer and keyboard;
// 8-bit builds also get their palette and translucency table here, so that
// they exist even when no settings file applies a screen mode.
bool initVideo(int w, int h, bool windowed);
// Sets the mode and recreates every frame buffer; false when the mode or a
// buffer could not be made (no buffer is left half made).
bool setGfx(int w, int h, bool windowed);
bool setFullScreenGfx(int w, int h);
void shutdownVideo();
void presentFrame();
void showFrame();
// In 8-bit builds every mode change loads the palette again; the
// translucency table over it takes tens of milliseconds to build.
enum class ColourTable {
    rebuild,
    // Kept when it was built over the very palette just loaded: start-up has
    // built it already when the settings file asks for the mode again.
    keepForSamePalette,
};
// Applies `fullScreen`. A full screen that cannot be set falls back to a
// window of the same size and clears `fullScreen`; when no window can be had
// either, the game ends as a failed graphics start.
void applyScreenMode(ColourTable table = ColourTable::rebuild);
void logColorTableProgress(int n);

// The graphics start failure: logs it, reports it as a system message, takes
// the library down and returns the process exit status 1.
int reportGraphicsStartFailure();
