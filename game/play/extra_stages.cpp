#include "play/extra_stages.h"

#include "data/extra_stage_set.h"
#include "play/play_sequences.h"

bool unlockExtraStages()
{
    // The congratulations would tell of stages that are not there.
    if (!copyExtraStageSet())
        return false;
    playSequences().extraStagesNotice();
    return true;
}
