#include "play/next_stage.h"

#include "data/extra_stage_set.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "platform/fixed_text.h"
#include "platform/text_helpers.h"
#include "play/extra_stages.h"
#include "play/play_sequences.h"
#include "play/stage_start.h"

#include <algorithm>
#include <iterator>

namespace {

int32_t stagesHeld() { return std::clamp(stageCount, 0, int32_t(std::size(mapFiles))); }

bool onDefaultSet() { return equalsIgnoreCase(stageSetFileName, "DEFAULT.STG"); }

// The first game ever cleared, on the default set, with every stage's cup
// taken in that game.
bool earnsExtraStages(const Progress& progress)
{
    return onDefaultSet() && stats.gamesCleared == 0 && progress.cups == stageCount;
}

// A reward earned before whose copy could not be made (a full disk at that
// moment) is copied at a later clear of the default set, so that it is not
// lost for good; that game earned nothing, so nothing congratulates it.
bool owesExtraStageCopy() { return onDefaultSet() && stats.superBall != 0 && !extraStagesCopied(); }

void finishStageSet(PlayState& s)
{
    if (earnsExtraStages(s.progress)) {
        stats.superBall = 1;
        unlockExtraStages();
    } else if (owesExtraStageCopy()) {
        copyExtraStageSet();
    }
    countGameCleared();
    playSequences().ending();
    s.quitRequested = true;
}

} // namespace

void nextStage(PlayState& s)
{
    if (s.trainingMode) {
        s.quitRequested = true;
        return;
    }
    ++s.progress.stageIndex;
    if (s.progress.stageIndex >= stagesHeld()) {
        finishStageSet(s);
        return;
    }
    storeText(currentMapFile, mapFiles[s.progress.stageIndex]);
    // A stage whose map cannot be loaded (its loader has said so) ends the
    // game: there is nothing to play on.
    if (!startStage(s))
        s.quitRequested = true;
}
