#include "play/next_stage.h"

#include "data/extra_stage_set.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "platform/fixed_text.h"
#include "platform/text_helpers.h"
#include "play/extra_stages.h"
#include "play/play_globals.h"
#include "play/play_sequences.h"
#include "play/stage_start.h"

#include <algorithm>
#include <iterator>

namespace {

int32_t stagesHeld() { return std::clamp(stageCount, 0, int32_t(std::size(mapFiles))); }

// The first game ever cleared, on the default set, with every stage's cup
// taken in that game. A reward whose copy could not be made (superBall is
// already set) is given again at every clear of the default set until the
// copy exists: otherwise a full disk at that moment would lose it for good.
bool earnsExtraStages()
{
    if (!equalsIgnoreCase(stageSetFileName, "DEFAULT.STG"))
        return false;
    if (stats.superBall != 0 && !extraStagesCopied())
        return true;
    return stats.gamesCleared == 0 && progress.cups == stageCount;
}

void finishStageSet()
{
    if (earnsExtraStages()) {
        stats.superBall = 1;
        unlockExtraStages();
    }
    countGameCleared();
    playSequences().ending();
    quitRequested = true;
}

} // namespace

void nextStage()
{
    if (trainingMode) {
        quitRequested = true;
        return;
    }
    ++progress.stageIndex;
    if (progress.stageIndex >= stagesHeld()) {
        finishStageSet();
        return;
    }
    storeText(currentMapFile, mapFiles[progress.stageIndex]);
    // A stage whose map cannot be loaded (its loader has said so) ends the
    // game: there is nothing to play on.
    if (!startStage())
        quitRequested = true;
}
