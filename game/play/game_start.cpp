/*
 * Starts a Play-menu game: it finds its group's first stage, checks that index against the set's
 * tables, and hands that stage's map file to startStage.
 */
#include "play/game_start.h"

#include "data/stage_set.h"
#include "platform/fixed_text.h"
#include "play/play_state.h"
#include "play/stage_start.h"

#include <algorithm>
#include <iterator>

namespace {

// The set's counts as far as its tables reach.
int32_t groupsHeld() { return std::clamp(groupCount, 0, int32_t(std::size(stageGroups))); }
int32_t stagesHeld() { return std::clamp(stageCount, 0, int32_t(std::size(mapFiles))); }

} // namespace

bool startGame(int group)
{
    const int32_t first = group >= 0 && group < groupsHeld() ? stageGroups[group].firstIndex : -1;
    if (first < 0 || first >= stagesHeld()) {
        // On failure stageReady is cleared, so no stage counts as playable.
        stageReady = false;
        return false;
    }
    currentPlay.progress.stageIndex = first;
    storeText(currentMapFile, mapFiles[first]);
    return startStage(currentPlay);
}
