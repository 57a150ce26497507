/*
 * Returns the map, the settings flags, the stage set, the unlock tables and the statistics to
 * their start values, with the map and its view each freeing what they hold through their own
 * resets.
 */
#include "data/data_state.h"

#include "data/map.h"
#include "data/map_view.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>

void resetDataState()
{
    currentMap.resetMap();
    currentMapView.resetView();
    firstTime = true;
    animateBall = true;

    std::memset(stageSetFileName, 0, sizeof stageSetFileName);
    std::memset(stageSetTitle, 0, sizeof stageSetTitle);
    std::memset(stageSetAuthor, 0, sizeof stageSetAuthor);
    stageCount = 0;
    groupCount = 0;
    std::fill(std::begin(stageGroups), std::end(stageGroups), StageGroup{});
    std::memset(mapFiles, 0, sizeof mapFiles);
    std::memset(mapNames, 0, sizeof mapNames);

    // The four unlock tables are cleared in one loop, each for kUnlockEntries entries.
    for (int32_t* table : {stageUnlocked, stageCupFound, stageAllGold, groupUnlocked})
        std::fill(table, table + kUnlockEntries, 0);

    stats = Statistics{};
    countStats = false;
}
