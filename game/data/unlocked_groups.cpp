#include "data/unlocked_groups.h"

#include "play/pending_play.h"

int32_t unlockedGroupCount()
{
    for (int32_t g = 0; g < pending::kUnlockEntries; ++g) {
        if (pending::groupUnlocked[g] == 0)
            return g;
    }
    return pending::kUnlockEntries;
}
