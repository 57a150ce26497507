/*
 * Shared checks for record files; recordCount bounds a stored count by the bytes left before
 * anything is sized.
 */
#include "common/stored_records.h"

#include "common/paths.h"

namespace pomrel {

std::string readWholeString(ByteReader& in)
{
    const int32_t count = in.readInt();
    if (count <= 0)
        return {};
    return in.readRaw(std::size_t(count));
}

std::optional<std::size_t> recordCount(int32_t count, std::size_t minBytes, std::size_t remaining)
{
    // Dividing the bytes left cannot overflow where multiplying the count could: 100 bytes at 16
    // per record allow at most 6.
    if (count < 0 || std::size_t(count) > remaining / minBytes)
        return std::nullopt;
    return std::size_t(count);
}

bool magicMatches(std::string_view found, std::string_view expected, MagicCheck check)
{
    return check == MagicCheck::exact ? found == expected : equalsIgnoringCase(found, expected);
}

} // namespace pomrel
