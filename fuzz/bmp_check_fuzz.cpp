// Any bytes give a verdict; the header check on the front of a file agrees
// with the whole check, and what passes lies inside the file.
#include "common/bmp_check.h"

#include <algorithm>
#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const BmpCheck whole = checkBmp(bytes);
    const BmpCheck header = checkBmpHeader(bytes.first(std::min(size, kBmpHeadBytes)), size);
    if (header.fault != BmpFault::none) {
        if (whole.fault != header.fault)
            std::abort();
        return 0;
    }
    if (header.extent > size)
        std::abort();
    if (whole.fault != BmpFault::none)
        return 0;
    if (whole.extent != header.extent)
        std::abort();
    // The loader gets exactly the checked bytes; they pass again on their own.
    if (checkBmp(bytes.first(whole.extent)).fault != BmpFault::none)
        std::abort();
    return 0;
}
