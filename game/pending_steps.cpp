#include "pending_steps.h"

#include "platform/frame_loop.h"
#include "platform/input_state.h"
#include "platform/translucency.h"
#include "play/game_graphics.h"

namespace pending {

InputMode inputMode = INPUT_PLAY;
bool trainingMode = false;
void loadGameGraphics() { overlayBitmap = makeBlackBitmap(320, 240); }
bool startGame(int) { return false; }
void runGame() {}

void freeMap()
{
    if (overlayBitmap)
        destroy_bitmap(overlayBitmap);
    overlayBitmap = nullptr;
}

void drawWorld() {}
void drawCounters() {}

void titleAnimation() {}

int mainMenu()
{
    runFrameLoop([] { return currentInput.keys[KEY_ESC]; }, [] {});
    return 5;
}

int newGameMenu() { return 2; }
int groupPicker() { return -1; }
void showFirstTimeHelp() {}
void stageSelect() {}
void demoList() {}
void settingsMenu() {}
void extrasMenu() {}

} // namespace pending
