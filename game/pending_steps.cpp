#include "pending_steps.h"

#include "platform/frame_loop.h"
#include "platform/input_state.h"

namespace pending {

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
