// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <cstdint>

namespace pending {

// Stage clear and progress.
// As the game will have it: the index of the first group that is not
// unlocked, 99 when all are.
int32_t unlockedGroupCount();

// Play.
extern char currentMapFile[80];
extern int32_t recordDelay;
// The steering of every logic step of an attempt, which a demo stores.
inline constexpr int32_t kInputRecordSize = 9001;
extern uint8_t inputRecord[kInputRecordSize];
bool startGame(int group);
bool startStage();
// 0: play ended; 1: training asks to record a demo.
int runGame();
// The picture under the world fades; draw nothing.
void drawWorld();

} // namespace pending
