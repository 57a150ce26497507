// Any bytes give three numbers; written back they are the file's first 12
// bytes (zeros where it was short), and they read again the same.
#include "common/loader_format.h"

#include <algorithm>
#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LoaderRecord parsed = parseLoaderFile(std::span<const uint8_t>(data, size));
    const std::vector<uint8_t> written = writeLoaderFile(parsed);
    if (written.size() != 12 || !std::equal(data, data + std::min<size_t>(size / 4 * 4, 12), written.begin()))
        std::abort();
    if (!(parseLoaderFile(written) == parsed))
        std::abort();
    return 0;
}
