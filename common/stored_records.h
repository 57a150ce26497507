// Reading helpers shared by the record formats (maps, tilesets): strings kept
// whole, and stored counts checked against the bytes that are left.
#pragma once

#include "common/encoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pomrel {

// A stored string without the game's 79-byte cut: the tools show and save
// names whole, and the game cuts them when it copies them into its fields.
// A count of 0 or less is an empty text; a count beyond the data reads what
// is left and marks the reader ended.
std::string readWholeString(ByteReader& in);

// How many records a stored count asks for; nothing at all for a negative
// count, which no writer makes, and when the bytes left cannot hold that many
// records of at least minBytes each (so a damaged count never drives an
// allocation, nor passes for an empty list).
std::optional<std::size_t> recordCount(int32_t count, std::size_t minBytes, std::size_t remaining);

// Outcome of reading a whole record file.
enum class ParseStatus {
    ok,
    wrongMagic,
    // Cut short, or a count that the bytes left cannot hold.
    damaged,
};

// The game takes a magic in any letter case; the map editor only exactly.
enum class MagicCheck { anyCase, exact };

bool magicMatches(std::string_view found, std::string_view expected, MagicCheck check);

} // namespace pomrel
