// Any bytes give a defined result; a set the game takes fits its tables,
// agrees with its own header and reads again the same once written back.
#include "common/stage_set_format.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const StageSetHeader header = parseStageSetHeader(bytes);
    const StageSetParse parsed = parseStageSet(bytes);
    if (!parsed.ok)
        return 0;
    const StageSetFile& set = parsed.set;
    if (set.groups.size() > std::size_t(kMaxGroups) || countStages(set.groups) != set.stageCount ||
        set.stageCount > kMaxStages || header.stageCount != set.stageCount || header.title != set.title)
        std::abort();
    const StageSetParse again = parseStageSet(writeStageSet(set));
    if (!again.ok || !(again.set == set))
        std::abort();
    return 0;
}
