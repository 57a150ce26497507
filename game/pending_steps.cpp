#include "pending_steps.h"

#include "platform/frame_loop.h"
#include "platform/input_state.h"

namespace pending {

InputMode inputMode = INPUT_PLAY;
bool trainingMode = false;
char currentMapFile[80] = {};
Progress progress;
bool startGame(int) { return false; }
bool startStage() { return false; }
void runGame() {}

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
void settingsMenu() {}
void extrasMenu() {}

} // namespace pending
