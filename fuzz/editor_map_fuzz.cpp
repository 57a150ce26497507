// Any bytes give a defined result in the map editor's reader; a map it takes
// becomes a document, and saving that document is stable: the saved file
// loads to a document that saves to the same bytes.
#include "map_transfer.h"

#include <cstdlib>

using namespace pomrel;

namespace {

// A few bytes can name a map of 2047 x 2047 cells, whose two documents take
// some 300 MB a run; with the freed memory that the sanitizer holds back to
// catch late uses, long runs would pass the fuzzer's memory limit. Larger
// maps take the same paths, and a side of 2047 is still reached.
constexpr int64_t kMostCells = 512 * 512;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const MapParse parsed = parseMapFile(std::span<const uint8_t>(data, size), MagicCheck::exact);
    if (parsed.status != ParseStatus::ok || int64_t(parsed.map.width) * parsed.map.height > kMostCells)
        return 0;
    const auto loaded = mapdrafter::documentFrom(parsed.map);
    if (!loaded)
        return 0;
    const std::vector<uint8_t> saved = writeMapFile(mapdrafter::mapFileFrom(loaded->document, loaded->properties));
    const MapParse reread = parseMapFile(saved, MagicCheck::exact);
    if (reread.status != ParseStatus::ok)
        std::abort();
    const auto again = mapdrafter::documentFrom(reread.map);
    if (!again || writeMapFile(mapdrafter::mapFileFrom(again->document, again->properties)) != saved)
        std::abort();
    return 0;
}
