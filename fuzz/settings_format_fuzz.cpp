// Any bytes give six numbers; written back they are the file's first 24
// bytes (zeros where it was short), and they read again the same.
#include "common/settings_format.h"

#include <algorithm>
#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const SettingsRecord parsed = parseSettingsFile(std::span<const uint8_t>(data, size));
    const std::vector<uint8_t> written = writeSettingsFile(parsed);
    if (written.size() != 24 || !std::equal(data, data + std::min<size_t>(size / 4 * 4, 24), written.begin()))
        std::abort();
    if (!(parseSettingsFile(written) == parsed))
        std::abort();
    return 0;
}
