// Any bytes give a defined result; a map that reads is written back and reads
// again to the same map, and its header agrees with it.
#include "common/map_format.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const MapHeaderParse header = parseMapHeader(bytes, MagicCheck::anyCase);
    for (MagicCheck check : {MagicCheck::anyCase, MagicCheck::exact}) {
        const MapParse parsed = parseMapFile(bytes, check);
        if (parsed.status != ParseStatus::ok)
            continue;
        if (header.status != ParseStatus::ok || header.mapName != parsed.map.mapName)
            std::abort();
        const std::vector<uint8_t> written = writeMapFile(parsed.map);
        const MapParse again = parseMapFile(written, MagicCheck::exact);
        if (again.status != ParseStatus::ok || !(again.map == parsed.map))
            std::abort();
    }
    return 0;
}
