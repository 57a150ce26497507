// Continue: the groups that a game may start from, then "Return".
#include "screens/front_end.h"

#include "data/stage_set.h"
#include "data/unlocked_groups.h"
#include "screens/choice_menu.h"

#include <algorithm>
#include <iterator>

int groupPicker()
{
    // The unlock records can name more open groups than the set has; only
    // groups that exist are offered.
    const int32_t tableGroups = int32_t(std::size(stageGroups));
    const int32_t open = std::min({unlockedGroupCount(), groupCount, tableGroups});
    std::vector<const char*> rows;
    for (int32_t g = 0; g < open; ++g)
        rows.push_back(stageGroups[g].groupName);
    rows.push_back("Return");

    const int choice = runChoiceMenu(rows, -1);
    return choice < open ? choice : -1;
}
