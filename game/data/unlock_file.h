// What the player has opened in the loaded stage set, kept per set in
// "DATA\UNLOCK\" + the set's file name: per stage whether it may be played in
// training, whether its cup and all its gold were taken in a game, and per
// group whether a game may start there. Entries hold 1 or 0.
#pragma once

#include "common/stage_set_format.h"

#include <cstdint>

inline constexpr int kUnlockEntries = 99;

extern int32_t stageUnlocked[kUnlockEntries];
extern int32_t stageCupFound[kUnlockEntries];
extern int32_t stageAllGold[kUnlockEntries];
extern int32_t groupUnlocked[kUnlockEntries];

// Reads the unlock file of the set that is loaded, for its stage and group
// counts; always true. Without a file only the first stage and the first
// group are open. Entries that a short file does not reach keep those
// defaults, and entries beyond the set's counts are 0, so nothing of a set
// loaded before survives.
bool loadUnlock(const char* stageSetName);
// Writes the records for the loaded set's counts. A file that cannot be
// written is reported in the log and a message box; the tables keep their values.
void saveUnlock(const char* stageSetName);
