// Placeholder until the video module lands: enough for the rest of the game
// to link and for loops to run under tests.
#include "video.h"

int32_t screenWidth = 320, screenHeight = 240;
BITMAP* virtualScreen = nullptr;
BITMAP* vScreen = nullptr;
BITMAP* page1 = nullptr;
BITMAP* page2 = nullptr;
BITMAP* activePage = nullptr;
PALETTE gamePalette;
COLOR_MAP translucencyTable;
std::function<void()> framePresentedHook;

BITMAP* outputBitmap() { return vScreen ? vScreen : activePage; }
bool initVideo(int, int, bool) { return false; }
bool setGfx(int, int, bool) { return false; }
bool setFullScreenGfx(int, int) { return false; }
void shutdownVideo() {}
void presentFrame() { showFrame(); }
void showFrame()
{
    if (framePresentedHook)
        framePresentedHook();
}
void applyScreenMode() {}
void logColorTableProgress(int) {}
