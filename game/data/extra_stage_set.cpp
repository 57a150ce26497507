#include "data/extra_stage_set.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "platform/log.h"
#include "platform/message_box.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kCopyName = "data\\extra.stg";

// Without the source nothing is written: an empty or partial copy would show
// up in the list of stage sets as a set that cannot be played.
bool copyWhole()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("data\\pomreldata.dat"));
    return bytes && pomrel::writeFileBytes(pomrel::resolvePath(kCopyName), *bytes);
}

} // namespace

bool copyExtraStageSet()
{
    if (copyWhole())
        return true;
    logger.writeLog("Unable to copy EXTRA STAGES");
    messageBox("Error", "Unable to copy EXTRA STAGES");
    return false;
}

bool extraStagesCopied()
{
    std::error_code error;
    return std::filesystem::is_regular_file(pomrel::resolvePath(kCopyName), error);
}
