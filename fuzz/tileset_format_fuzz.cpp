// Any bytes give a defined result; a tileset that reads is written back and
// reads again to the same entries.
#include "common/tileset_format.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TilesetParse parsed = parseTilesetFile(std::span<const uint8_t>(data, size));
    if (parsed.status != ParseStatus::ok)
        return 0;
    const TilesetParse again = parseTilesetFile(writeTilesetFile(parsed.tileset));
    if (again.status != ParseStatus::ok || !(again.tileset == parsed.tileset))
        std::abort();
    return 0;
}
