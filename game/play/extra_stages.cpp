#include "play/extra_stages.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "platform/log.h"
#include "play/play_sequences.h"

namespace {

// Without the source nothing is written: an empty or partial copy would show
// up in the list of stage sets as a set that cannot be played.
void copyExtraStageSet()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("data\\pomreldata.dat"));
    if (!bytes || !pomrel::writeFileBytes(pomrel::resolvePath("data\\extra.stg"), *bytes))
        logger.writeLog("Unable to copy EXTRA STAGES");
}

} // namespace

void unlockExtraStages()
{
    copyExtraStageSet();
    playSequences().extraStagesNotice();
}
