// The first two bytes choose the set's stage and group counts (0..99); the
// rest is the file. Any file gives tables of exactly those counts, and a
// file long enough for them is written back as its own first bytes.
#include "common/unlock_format.h"

#include <algorithm>
#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t stages = data[0] % 100;
    const std::size_t groups = data[1] % 100;
    const std::span<const uint8_t> file(data + 2, size - 2);

    UnlockRecord defaults;
    defaults.stages.resize(stages);
    defaults.groups.resize(groups);
    const UnlockRecord parsed = parseUnlockFile(file, defaults);
    if (parsed.stages.size() != stages || parsed.groups.size() != groups)
        std::abort();
    const std::vector<uint8_t> written = writeUnlockFile(parsed);
    if (written.size() != 4 * (3 * stages + groups))
        std::abort();
    if (file.size() >= written.size() && !std::equal(written.begin(), written.end(), file.begin()))
        std::abort();
    return 0;
}
