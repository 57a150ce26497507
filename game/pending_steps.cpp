#include "pending_steps.h"

#include "platform/frame_loop.h"
#include "platform/input_state.h"
#include "platform/translucency.h"
#include "play/game_graphics.h"

namespace pending {

bool loadStageSet(const char*) { return false; }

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

BITMAP* overlayBitmap = nullptr;

void drawTranslucent(BITMAP* target, BITMAP* sprite, int x, int y, int alpha)
{
    if (!target || !sprite || bitmap_color_depth(target) != bitmap_color_depth(sprite))
        return;
    if (bitmap_color_depth(target) == 8 && !color_map)
        return;
    set_trans_blender(255, 255, 255, alpha);
    draw_trans_sprite(target, sprite, x, y);
}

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
