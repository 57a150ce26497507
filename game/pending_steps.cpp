/*
 * Counts open groups from groupUnlocked as the game's own count does. The play steps start
 * nothing, return 0 and draw nothing, and the play buffers start zeroed.
 */
#include "pending_steps.h"

#include "data/unlock_file.h"

namespace pending {

int32_t unlockedGroupCount()
{
    for (int32_t g = 0; g < kUnlockEntries; ++g) {
        if (groupUnlocked[g] == 0)
            return g;
    }
    return kUnlockEntries;
}

char currentMapFile[80] = {};
int32_t recordDelay = 0;
uint8_t inputRecord[kInputRecordSize] = {};
bool startGame(int) { return false; }
bool startStage() { return false; }
int runGame() { return 0; }

void drawWorld() {}

} // namespace pending
