// The loaded stage set: its stages in play order, divided into named groups,
// in fixed tables that hold one set at a time from start-up to exit.
#pragma once

#include "common/stage_set_format.h"

#include <cstdint>

struct StageGroup {
    // Index of the group's first stage: the number of maps of the groups before it.
    int32_t firstIndex = 0;
    char groupName[40] = {};
};

// The name the set was loaded under (no folder). It also names the set's
// unlock file, so it stays the name of the set whose tables are in memory.
extern char stageSetFileName[80];
extern char stageSetTitle[80];
extern char stageSetAuthor[80];
extern int32_t stageCount;
extern int32_t groupCount;
extern StageGroup stageGroups[pomrel::kMaxGroups];
// Per stage: its map file under "DATA\", and its title (the map's own name,
// or the file name when the map's header cannot be read).
extern char mapFiles[pomrel::kMaxStages][80];
extern char mapNames[pomrel::kMaxStages][80];

// Loads "DATA\" + name into the tables above, then the set's unlock records.
// When the file is missing or cannot be held by the tables, a message box
// reports it and false is returned; the set loaded before stays as it was,
// unlock records included. Entries beyond the new counts are not cleared.
bool loadStageSet(const char* name);
