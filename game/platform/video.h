// Graphics mode, frame buffers and frame presentation. Every screen draws into
// the 320x240 `virtualScreen`; only this module knows how it reaches the display.
#pragma once

#include <allegro.h>

#include <cstdint>
#include <functional>

extern int32_t screenWidth, screenHeight;

extern BITMAP* virtualScreen;
// Double-buffer builds.
extern BITMAP* vScreen;
// Page-flip builds: `activePage` is the hidden page that is drawn next.
extern BITMAP* page1;
extern BITMAP* page2;
extern BITMAP* activePage;

// 8-bit builds.
extern PALETTE gamePalette;
extern COLOR_MAP translucencyTable;

// vScreen in double-buffer builds, activePage in page-flip builds.
BITMAP* outputBitmap();

bool initVideo(int w, int h, bool windowed);
bool setGfx(int w, int h, bool windowed);
bool setFullScreenGfx(int w, int h);
void shutdownVideo();
void presentFrame();
void showFrame();
void applyScreenMode();
void logColorTableProgress(int n);

// Called once after every frame is shown. Tests use it to feed ticks and
// input into a running loop; the game leaves it empty.
extern std::function<void()> framePresentedHook;
