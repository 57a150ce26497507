#include "play/extra_stages.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "platform/log.h"
#include "play/play_sequences.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kCopyName = "data\\extra.stg";

// Without the source nothing is written: an empty or partial copy would show
// up in the list of stage sets as a set that cannot be played.
bool copyExtraStageSet()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("data\\pomreldata.dat"));
    return bytes && pomrel::writeFileBytes(pomrel::resolvePath(kCopyName), *bytes);
}

} // namespace

bool extraStagesCopied()
{
    std::error_code error;
    return std::filesystem::is_regular_file(pomrel::resolvePath(kCopyName), error);
}

bool unlockExtraStages()
{
    const bool copied = copyExtraStageSet();
    // Reported like a failed save of the unlock file; the congratulations
    // would tell of stages that are not there.
    if (!copied)
        logger.writeLog("Unable to copy EXTRA STAGES");
    playSequences().extraStagesNotice(copied);
    return copied;
}
