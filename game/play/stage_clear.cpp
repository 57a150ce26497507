#include "play/stage_clear.h"

#include "data/map.h"
#include "data/stage_set.h"
#include "data/unlock_file.h"
#include "play/next_stage.h"
#include "play/play_sequences.h"

#include <algorithm>
#include <iterator>

namespace {

int32_t groupsHeld() { return std::clamp(groupCount, 0, int32_t(std::size(stageGroups))); }

// The group that begins right after the cleared stage opens as a starting
// point for later games; only the first such group counts.
void openGroupStartingAt(int32_t stage)
{
    for (int32_t g = 0; g < groupsHeld(); ++g) {
        if (stageGroups[g].firstIndex != stage)
            continue;
        if (groupUnlocked[g] == 0) {
            playSequences().unlockNotice(g);
            groupUnlocked[g] = 1;
        }
        return;
    }
}

// Stages and groups are only ever opened, never closed again.
void recordProgress(const Progress& progress)
{
    const int32_t cleared = progress.stageIndex;
    if (cleared < 0 || cleared >= kUnlockEntries)
        return;
    const int32_t next = cleared + 1;
    if (next < kUnlockEntries)
        stageUnlocked[next] = 1;
    if (progress.cupFound)
        stageCupFound[cleared] = 1;
    if (progress.goldTaken == currentMap.goldTotal)
        stageAllGold[cleared] = 1;
    openGroupStartingAt(next);
    saveUnlock(stageSetFileName);
}

} // namespace

void stageCleared(PlayState& s)
{
    playSequences().clearFanfare(s);
    // Training, demo recording and playback leave the records alone.
    if (!s.trainingMode)
        recordProgress(s.progress);
    playSequences().fadeWorldToBlack(s);
    nextStage(s);
}
