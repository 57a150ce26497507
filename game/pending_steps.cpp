#include "pending_steps.h"

namespace pending {

bool loadStageSet(const char*) { return false; }
bool readStageSetInfo(const char*, StageSetInfo&) { return true; }
char stageSetFileName[80] = {};
char stageSetTitle[80] = {};
int32_t stageCount = 0;
int32_t groupCount = 0;
StageGroup stageGroups[25];
char mapFiles[99][80] = {};
char mapNames[99][80] = {};
int32_t stageUnlocked[kUnlockEntries] = {1};
int32_t stageCupFound[kUnlockEntries] = {};
int32_t stageAllGold[kUnlockEntries] = {};
int32_t groupUnlocked[kUnlockEntries] = {1};
void saveUnlock(const char*) {}

int32_t unlockedGroupCount()
{
    for (int32_t g = 0; g < kUnlockEntries; ++g) {
        if (groupUnlocked[g] == 0)
            return g;
    }
    return kUnlockEntries;
}

InputMode inputMode = INPUT_PLAY;
bool trainingMode = false;
char currentMapFile[80] = {};
int32_t recordDelay = 0;
bool startGame(int) { return false; }
bool startStage() { return false; }
int runGame() { return 0; }

void drawWorld() {}
void drawCounters() {}

void demoList() {}

} // namespace pending
