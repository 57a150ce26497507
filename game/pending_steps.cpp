#include "pending_steps.h"

#include "platform/frame_loop.h"
#include "platform/input_state.h"

namespace pending {

bool soundAvailable = false;
int FSOUND_Init(int, int, unsigned) { return 0; }
void FSOUND_Close() {}
void loadSoundEffects() {}
Song menuSong;

void randomize() {}

bool loadStageSet(const char*) { return false; }
void loadSettingsFile() {}
void saveSettingsFile() {}
void loadStats() {}
void saveStats() {}
Statistics stats;

InputMode inputMode = INPUT_PLAY;
bool trainingMode = false;
bool countStats = false;
void loadGameGraphics() {}
bool startGame(int) { return false; }
void runGame() {}
void fadeOut() {}
void freeMap() {}

void titleAnimation() {}

int mainMenu()
{
    runFrameLoop([] { return !currentInput.keys[KEY_ESC]; }, [] {});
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
