/*
 * Counts unlocked groups from index 0, stopping at the first closed entry.
 */
#include "data/unlocked_groups.h"

#include "data/unlock_file.h"

int32_t unlockedGroupCount()
{
    for (int32_t g = 0; g < kUnlockEntries; ++g) {
        if (groupUnlocked[g] == 0)
            return g;
    }
    return kUnlockEntries;
}
