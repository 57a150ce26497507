/*
 * Tests the map file codec. parseMapFile and writeMapFile must turn kGoldenMap into goldenMap()
 * and back byte for byte, and parseMapHeader reads only the leading names. Every count read from
 * the file is checked against the bytes left. MagicCheck decides whether the four-byte magic must
 * match in case or in any case. withInt patches one 32-bit value in a copy of the golden bytes, at
 * the count offsets below, to build damaged files.
 */
#include "common/map_format.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pomrel;
using Bytes = std::vector<uint8_t>;

namespace {

// A small map as the editor would save it, written out byte by byte.
const Bytes kGoldenMap = fromHex("50 4D 4C 31"                   // "PML1"
                                 "02 00 00 00 48 69"             // mapName "Hi"
                                 "00 00 00 00"                   // songName ""
                                 "06 00 00 00 54 2E 54 53 45 54" // tilesetName "T.TSET"
                                 "00 00 00 00"                   // backgroundName ""
                                 "14 00 00 00 0F 00 00 00"       // width 20, height 15
                                 "40 00 00 00 F0 FF FF FF"       // startX 64, startY -16
                                 "01 00 00 00"                   // timerChoice 1
                                 "01 00 00 00 01 00 00 00"       // tileCount 1, bonusCount 1
                                 "02 00 00 00 05 00 00 00"       // tile at (2, 5)
                                 "05 00 00 00 FB FF FF FF"       //   teleport, flag1 -5
                                 "2C 01 00 00 00 00 00 00"       //   flag2 300, flag3 0
                                 "03 00 00 00 01 00 00 00"       //   image 3, obstruction 1
                                 "02 00 00 00"                   //   bonus: cup
                                 "01 00 00 00"                   // enemyCount 1
                                 "0A 00 00 00 0C 00 00 00"       // enemy at (10, 12)
                                 "50 00 00 00 07 00 00 00"       //   accel 80, aiFlag1 7
                                 "08 00 00 00 09 00 00 00"       //   aiFlag2 8, aiFlag3 9
                                 "01 00 00 00 02 00 00 00"       //   aiType 1, type 2
                                 "C8 00 00 00 FF FF FF FF"       //   maxSpeed 200, direction -1
                                 "F0 0A 00 00");                 //   maxFallSpeed 2800

// The decoded form of kGoldenMap; songName and backgroundName stay at their defaults, which must
// equal the empty strings in the bytes.
MapFile goldenMap()
{
    MapFile m;
    m.mapName = "Hi";
    m.tilesetName = "T.TSET";
    m.width = 20;
    m.height = 15;
    m.startX = 64;
    m.startY = -16;
    m.timerChoice = 1;
    m.bonusCount = 1;
    // Fields follow the tile record's file order: x, y, type, three flags, image, obstruction and
    // bonus.
    m.tiles = {{2, 5, TILE_TELEPORT, -5, 300, 0, 3, 1, BONUS_CUP}};
    m.enemies = {{10, 12, 80, 7, 8, 9, 1, ENEMY_OTHER_BALL, 200, -1, 2800}};
    return m;
}

// Takes the bytes by value, so each case patches its own copy and kGoldenMap stays intact; the
// value goes in as the same little-endian 32-bit form the golden bytes use.
Bytes withInt(Bytes bytes, std::size_t offset, int32_t value)
{
    encodeInt(value, bytes.data() + offset);
    return bytes;
}

// Offsets of the counts in kGoldenMap.
constexpr std::size_t kTileCountAt = 48;
// tileCount sits at 48: magic 4 plus names of 6, 4, 10 and 4 bytes make 28, and five ints add 20;
// bonusCount follows at 52.
constexpr std::size_t kBonusCountAt = 52;
// One tile record is nine 4-byte values (36 bytes), so the enemy count sits at 56 + 36 = 92.
constexpr std::size_t kEnemyCountAt = 92;

} // namespace

TEST(MapFormat, GoldenBytesReadAndWriteBackIdentically)
{
    const MapParse parsed = parseMapFile(kGoldenMap, MagicCheck::exact);
    ASSERT_EQ(parsed.status, ParseStatus::ok);
    EXPECT_EQ(parsed.map, goldenMap());
    // Writing the parsed map and writing the hand-built one must both give back the golden bytes
    // exactly.
    EXPECT_EQ(writeMapFile(parsed.map), kGoldenMap);
    EXPECT_EQ(writeMapFile(goldenMap()), kGoldenMap);
    // Confirms kEnemyCountAt really points at the enemy count that later cases patch.
    ASSERT_EQ(decodeInt(kGoldenMap.data() + kEnemyCountAt), 1);
}

TEST(MapFormat, MagicCaseMattersOnlyToTheExactCheck)
{
    Bytes lower = kGoldenMap;
    // copy_n writes the four letters without the literal's trailing NUL.
    std::copy_n("pml1", 4, lower.begin());
    EXPECT_EQ(parseMapFile(lower, MagicCheck::anyCase).status, ParseStatus::ok);
    EXPECT_EQ(parseMapFile(lower, MagicCheck::exact).status, ParseStatus::wrongMagic);
    EXPECT_EQ(parseMapHeader(lower, MagicCheck::anyCase).mapName, "Hi");
    EXPECT_EQ(parseMapHeader(lower, MagicCheck::exact).status, ParseStatus::wrongMagic);

    // A different letter, not just a different case, is refused even by the any-case check.
    Bytes other = kGoldenMap;
    other[3] = 'X';
    EXPECT_EQ(parseMapFile(other, MagicCheck::anyCase).status, ParseStatus::wrongMagic);
}

TEST(MapFormat, EveryCutShortFileIsRefused)
{
    // Every prefix shorter than the whole file: under four bytes the magic itself is missing, and
    // anything longer stops inside a field.
    for (std::size_t n = 0; n < kGoldenMap.size(); ++n) {
        const Bytes cut(kGoldenMap.begin(), kGoldenMap.begin() + long(n));
        const auto expected = n < 4 ? ParseStatus::wrongMagic : ParseStatus::damaged;
        EXPECT_EQ(parseMapFile(cut, MagicCheck::anyCase).status, expected) << "cut at " << n;
    }
    // Bytes after the last enemy record are never read.
    Bytes longer = kGoldenMap;
    // Three extra bytes after the last enemy do not change the parsed map.
    longer.insert(longer.end(), {1, 2, 3});
    EXPECT_EQ(parseMapFile(longer, MagicCheck::exact).map, goldenMap());
}

TEST(MapFormat, CountsAreCheckedAgainstTheBytesLeft)
{
    const struct {
        const char* what;
        Bytes bytes;
        ParseStatus status;
        std::size_t tiles, enemies;
    } cases[] = {
        {"tile count one too many", withInt(kGoldenMap, kTileCountAt, 2), ParseStatus::damaged, 0, 0},
        {"huge tile count", withInt(kGoldenMap, kTileCountAt, INT32_MAX), ParseStatus::damaged, 0, 0},
        {"huge enemy count", withInt(kGoldenMap, kEnemyCountAt, 0x10000000), ParseStatus::damaged, 0, 0},
        // No writer makes a negative count: it is refused like a huge one,
        // never read as an empty list.
        {"negative enemy count", withInt(kGoldenMap, kEnemyCountAt, -1), ParseStatus::damaged, 0, 0},
        {"lowest enemy count", withInt(kGoldenMap, kEnemyCountAt, INT32_MIN), ParseStatus::damaged, 0, 0},
        {"negative tile count", withInt(kGoldenMap, kTileCountAt, -1), ParseStatus::damaged, 0, 0},
        {"lowest tile count", withInt(kGoldenMap, kTileCountAt, INT32_MIN), ParseStatus::damaged, 0, 0},
        {"no enemies", withInt(kGoldenMap, kEnemyCountAt, 0), ParseStatus::ok, 1, 0},
        {"bonus count is not checked", withInt(kGoldenMap, kBonusCountAt, -7), ParseStatus::ok, 1, 1},
    };
    // Damaged cases are checked for their status only; their expected sizes of 0 are never
    // compared.
    for (const auto& c : cases) {
        const MapParse parsed = parseMapFile(c.bytes, MagicCheck::exact);
        EXPECT_EQ(parsed.status, c.status) << c.what;
        if (parsed.status == ParseStatus::ok) {
            EXPECT_EQ(parsed.map.tiles.size(), c.tiles) << c.what;
            EXPECT_EQ(parsed.map.enemies.size(), c.enemies) << c.what;
        }
    }
}

TEST(MapFormat, StringsAreKeptWholeAndNegativeCountsReadEmpty)
{
    MapFile m = goldenMap();
    // A 60- and a 200-character name must round-trip unchanged, not shortened.
    m.mapName = std::string(60, 'N');
    m.backgroundName = std::string(200, 'B');
    const Bytes bytes = writeMapFile(m);
    const MapParse parsed = parseMapFile(bytes, MagicCheck::exact);
    ASSERT_EQ(parsed.status, ParseStatus::ok);
    EXPECT_EQ(parsed.map, m);
    EXPECT_EQ(parseMapHeader(bytes, MagicCheck::exact).mapName, m.mapName);

    // A negative string count is an empty text, and the next item follows it.
    const Bytes negative = withInt(kGoldenMap, 4, -2);
    // mapName's length becomes -2, and the two name bytes at offsets 8 and 9 are removed, so
    // songName's count directly follows the negative length.
    const Bytes shifted = [&] {
        Bytes b = negative;
        b.erase(b.begin() + 8, b.begin() + 10);
        return b;
    }();
    const MapParse p = parseMapFile(shifted, MagicCheck::exact);
    ASSERT_EQ(p.status, ParseStatus::ok);
    EXPECT_EQ(p.map.mapName, "");
    // tilesetName still reads correctly, so the negative length took no bytes after it.
    EXPECT_EQ(p.map.tilesetName, "T.TSET");

    // A title cut short spoils only the header.
    EXPECT_EQ(parseMapHeader(Bytes(kGoldenMap.begin(), kGoldenMap.begin() + 9), MagicCheck::exact).status,
              ParseStatus::damaged);
    // Nine bytes end inside "Hi" and are damaged; ten hold the whole name, and the header reads ok
    // though the rest of the map is missing.
    EXPECT_EQ(parseMapHeader(Bytes(kGoldenMap.begin(), kGoldenMap.begin() + 10), MagicCheck::exact).status,
              ParseStatus::ok);
}

TEST(MapFormat, BonusCountCountsTilesWithAPositiveBonus)
{
    // Only the tiles given BONUS_CUP and BONUS_GOLD count; the -1 and the default-constructed tile
    // do not.
    std::vector<TileRecord> tiles(4);
    tiles[0].bonus = BONUS_CUP;
    tiles[1].bonus = BONUS_GOLD;
    tiles[2].bonus = -1;
    EXPECT_EQ(countBonuses(tiles), 2);
}
