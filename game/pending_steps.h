// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <cstdint>

namespace pending {

// Stage set: the tables of the loaded set and its unlock records. They stay
// empty (no stage, no group) until the loader lands.
bool loadStageSet(const char* name);
struct StageGroup {
    int32_t firstIndex = 0;
    char groupName[40] = {};
};
struct StageSetInfo {
    char title[80] = {};
    char author[80] = {};
    int32_t stageCount = 0;
};
// Leaves the record as it is and reports success.
bool readStageSetInfo(const char* name, StageSetInfo& info);
inline constexpr int kUnlockEntries = 99;
extern char stageSetFileName[80];
extern char stageSetTitle[80];
extern int32_t stageCount;
extern int32_t groupCount;
extern StageGroup stageGroups[25];
extern char mapFiles[99][80];
extern char mapNames[99][80];
extern int32_t stageUnlocked[kUnlockEntries];
extern int32_t stageCupFound[kUnlockEntries];
extern int32_t stageAllGold[kUnlockEntries];
extern int32_t groupUnlocked[kUnlockEntries];
void saveUnlock(const char* stageSetName);
// As the game will have it: the first group not unlocked, 99 when all are.
int32_t unlockedGroupCount();

// Play.
enum InputMode { INPUT_PLAY, INPUT_PLAYBACK, INPUT_RECORD };
extern InputMode inputMode;
extern bool trainingMode;
extern char currentMapFile[80];
extern int32_t recordDelay;
bool startGame(int group);
bool startStage();
// 0: play ended; 1: training asks to record a demo.
int runGame();
// The picture under the world fades; draw nothing.
void drawWorld();
void drawCounters();

// Demo list.
void demoList();

} // namespace pending
