/*
 * Checks the tileset file: a 32-bit entry count, then for each entry two length-prefixed strings
 * and a width and height. The golden bytes must parse to the expected entries and write back byte
 * for byte. Every truncated copy, and counts of 3, INT32_MAX or below zero, are refused as
 * damaged, while a count of 0 reads as an empty tileset.
 */
#include "common/tileset_format.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pomrel;
using Bytes = std::vector<uint8_t>;

namespace {

// Each string is a 32-bit length followed by its bytes with no terminator, so the empty second
// string of each entry is just four zero bytes.
const Bytes kGoldenTileset = fromHex("02 00 00 00"                // two entries
                                     "05 00 00 00 41 5C 42 2E 42" // bitmapPath "A\B.B"
                                     "00 00 00 00"                // no animation
                                     "10 00 00 00 10 00 00 00"    // 16 x 16
                                     "01 00 00 00 43 00 00 00 00" // "C", ""
                                     "20 00 00 00 08 00 00 00");  // 32 x 8

} // namespace

TEST(TilesetFormat, GoldenBytesReadAndWriteBackIdentically)
{
    const TilesetParse parsed = parseTilesetFile(kGoldenTileset);
    ASSERT_EQ(parsed.status, ParseStatus::ok);
    const TilesetFile expected{{{"A\\B.B", "", 16, 16}, {"C", "", 32, 8}}};
    EXPECT_EQ(parsed.tileset, expected);
    EXPECT_EQ(writeTilesetFile(parsed.tileset), kGoldenTileset);
}

TEST(TilesetFormat, DamagedFilesAreRefusedAndEmptyCountsRead)
{
    // n runs from 0 to one short of the full size, so every proper prefix, the empty one included,
    // must be refused.
    for (std::size_t n = 0; n < kGoldenTileset.size(); ++n) {
        const Bytes cut(kGoldenTileset.begin(), kGoldenTileset.begin() + long(n));
        EXPECT_EQ(parseTilesetFile(cut).status, ParseStatus::damaged) << "cut at " << n;
    }
    auto withCount = [](int32_t count) {
        Bytes b = kGoldenTileset;
        // encodeInt overwrites only the first four bytes, the count, leaving the entry bytes as
        // they were.
        encodeInt(count, b.data());
        return b;
    };
    EXPECT_EQ(parseTilesetFile(withCount(3)).status, ParseStatus::damaged);
    EXPECT_EQ(parseTilesetFile(withCount(INT32_MAX)).status, ParseStatus::damaged);
    // The two entries that still follow a count of 0 do not make the file damaged.
    const TilesetParse none = parseTilesetFile(withCount(0));
    EXPECT_EQ(none.status, ParseStatus::ok);
    EXPECT_TRUE(none.tileset.entries.empty());
    // No writer makes a negative count: refused like a huge one.
    for (int32_t negative : {-1, INT32_MIN})
        EXPECT_EQ(parseTilesetFile(withCount(negative)).status, ParseStatus::damaged) << negative;
}

TEST(TilesetFormat, LongPathsAreKeptWhole)
{
    // Strings of 120 and 90 characters must come back whole, contents and lengths alike.
    const TilesetFile t{{{std::string(120, 'p'), std::string(90, 'a'), 16, 16}}};
    EXPECT_EQ(parseTilesetFile(writeTilesetFile(t)).tileset, t);
}
