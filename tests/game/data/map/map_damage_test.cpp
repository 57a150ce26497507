// Damaged and hostile map and tileset files: each gives a defined result, and
// a refused map leaves the loaded one as it was. Run under the sanitizers.
#include "support/game/map_fixture.h"

#include "common/encoding.h"
#include "data/map.h"
#include "data/map_view.h"

#include <climits>
#include <functional>

using namespace pomrel;
using Bytes = std::vector<uint8_t>;

namespace {

// Where the tile count sits: after the magic, four strings and five numbers.
std::size_t tileCountAt(const MapFile& m)
{
    // The magic and the five numbers take four bytes each, and each name adds a four-byte length
    // before its characters; names of 5, 7, 6 and 6 characters put the count at 24 + 16 + 24 = 64.
    std::size_t n = 4 + 5 * 4;
    for (const std::string* s : {&m.mapName, &m.songName, &m.tilesetName, &m.backgroundName})
        n += 4 + s->size();
    return n;
}

// The tile count and the bonus count after it take eight bytes, then come the fixed-size tile
// records; for the two-tile map below that is tileCountAt(full) + 8 + 2 * kTileRecordBytes.
std::size_t enemyCountAt(const MapFile& m) { return tileCountAt(m) + 8 + m.tiles.size() * kTileRecordBytes; }

// Takes the bytes by value, so the source vector is left as it was, and overwrites the four bytes
// at offset; offset + 4 must not pass the end.
Bytes patched(Bytes bytes, std::size_t offset, int32_t value)
{
    encodeInt(value, bytes.data() + offset);
    return bytes;
}

// Keeps the first n bytes; n must not exceed the size.
Bytes cut(const Bytes& bytes, std::size_t n) { return Bytes(bytes.begin(), bytes.begin() + long(n)); }

} // namespace

TEST_F(MapTest, DamagedMapsGiveADefinedResult)
{
    // Each case first reloads this map, so its name and its one tile, one bonus and one enemy are
    // what a refused case must leave behind.
    writeTileset("T.TSET", basicTileset());
    MapFile previous = basicMap();
    previous.mapName = "Previous";
    previous.tiles = {tileAt(9, 9, BONUS_GOLD)};
    previous.enemies = {EnemyRecord{}};
    writeMap("PREV.MAP", previous);

    // Two bonus tiles and two enemies let the cuts land inside a tile record and inside the last
    // enemy, and give a stored bonus count of 2 to patch.
    MapFile full = basicMap();
    full.tiles = {tileAt(2, 5, BONUS_GOLD), tileAt(3, 5, BONUS_CUP)};
    full.bonusCount = 2;
    full.enemies = {EnemyRecord{}, EnemyRecord{}};
    const Bytes fullBytes = writeMapFile(full);
    const Bytes emptyBytes = writeMapFile(basicMap());

    auto withTiles = [&](std::vector<TileRecord> tiles) {
        MapFile m = basicMap();
        m.tiles = std::move(tiles);
        return writeMapFile(m);
    };
    auto withSize = [&](int32_t w, int32_t h) {
        MapFile m = basicMap();
        m.width = w;
        m.height = h;
        return writeMapFile(m);
    };
    // Image 1 is one past the only valid entry, 0; this and image -1 must both load as a tile with
    // no entry.
    TileRecord outside = tileAt(1, 1);
    outside.image = 1; // the tileset has one entry
    TileRecord negativeImage = tileAt(1, 1);
    negativeImage.image = -1;
    TileRecord farAway = tileAt(INT32_MAX, INT32_MIN, BONUS_GOLD);
    // Every name is longer than the 39 characters the loaded copies are expected to keep.
    MapFile longName = basicMap();
    longName.mapName = std::string(60, 'N');
    longName.songName = std::string(50, 'S');
    longName.tilesetName = std::string(45, 'X');
    longName.backgroundName = std::string(100, 'B');

    // A tile with no tileset entry gets a 16-pixel cell: a body 16 wide and 15 high under its top,
    // no sheet and the default animation list.
    auto expectTileWithoutEntry = [] {
        ASSERT_EQ(currentMap.mapTileCount, 1);
        const Tile& t = currentMap.mapTiles[0];
        EXPECT_EQ(t.body.w, 16);
        EXPECT_EQ(t.body.h, 15);
        EXPECT_EQ(t.top.w, 16);
        EXPECT_EQ(bindingOf(t.anim).sheet, nullptr);
        EXPECT_EQ(t.anim.list(), &defaultAnim);
        EXPECT_EQ(t.anim.cellW, 16);
    };

    // loads is what loadMap must return; check runs only for cases that load, and refused ones are
    // all checked against the previous map in the loop below.
    const struct {
        const char* what;
        Bytes bytes;
        bool loads;
        std::function<void()> check;
    } cases[] = {
        {"cut inside the magic", cut(fullBytes, 3), false, {}},
        {"cut inside the title", cut(fullBytes, 9), false, {}},
        {"cut before the tile count", cut(fullBytes, tileCountAt(full)), false, {}},
        {"cut inside a tile record", cut(fullBytes, tileCountAt(full) + 8 + 40), false, {}},
        {"cut before the enemy count", cut(fullBytes, enemyCountAt(full)), false, {}},
        {"cut inside the last enemy", cut(fullBytes, fullBytes.size() - 1), false, {}},
        {"empty file", {}, false, {}},
        {"tile count one too many", patched(fullBytes, tileCountAt(full), 3), false, {}},
        {"huge tile count", patched(fullBytes, tileCountAt(full), INT32_MAX), false, {}},
        {"huge enemy count", patched(fullBytes, enemyCountAt(full), 0x7FFFFFF), false, {}},
        // Refused like a huge count, never read as an empty list.
        {"negative tile count", patched(emptyBytes, tileCountAt(basicMap()), -1), false, {}},
        {"lowest tile count", patched(fullBytes, tileCountAt(full), INT32_MIN), false, {}},
        {"lowest enemy count", patched(fullBytes, enemyCountAt(full), INT32_MIN), false, {}},
        {"no tiles", emptyBytes, true,
         [] {
             // An empty tile list leaves no bonus table at all, not an empty one.
             EXPECT_EQ(currentMap.mapTileCount, 0);
             EXPECT_EQ(currentMap.bonuses, nullptr);
             EXPECT_TRUE(currentMap.enemyRecords.empty());
         }},
        {"more bonuses than the stored count", patched(fullBytes, tileCountAt(full) + 4, 0), true,
         [] {
             // The stored count, patched to 0, is not what sizes the table: the two bonus tiles
             // do, one of them gold, so goldTotal is 1 and the second entry is live.
             EXPECT_EQ(currentMap.bonusCount, 2);
             EXPECT_EQ(currentMap.goldTotal, 1);
             EXPECT_TRUE(currentMap.bonuses[1].alive);
         }},
        {"negative bonus count", patched(fullBytes, tileCountAt(full) + 4, -5), true,
         [] { EXPECT_EQ(currentMap.bonusCount, 2); }},
        {"fewer bonuses than the stored count", patched(fullBytes, tileCountAt(full) + 4, 9), true,
         [] { EXPECT_EQ(currentMap.bonusCount, 2); }},
        {"image equal to the entry count", withTiles({outside}), true, expectTileWithoutEntry},
        {"negative image", withTiles({negativeImage}), true, expectTileWithoutEntry},
        {"cell far outside", withTiles({farAway}), true,
         [] {
             // -16 is the low 32 bits of INT32_MAX * 16, and the bonus sits 4 pixels to the right
             // of it, at -12.
             EXPECT_EQ(currentMap.mapTiles[0].top.x, -16);
             EXPECT_EQ(currentMap.bonuses[0].x, -12);
         }},
        {"names longer than their fields", writeMapFile(longName), true,
         [] {
             // Each name keeps its first 39 characters; the song and tileset names are read from
             // currentMapView, not currentMap.
             EXPECT_EQ(std::string(currentMap.mapName), std::string(39, 'N'));
             EXPECT_EQ(std::string(currentMapView.songName), std::string(39, 'S'));
             EXPECT_EQ(std::string(currentMapView.tilesetName), std::string(39, 'X'));
         }},
        {"width 0", withSize(0, 15), false, {}},
        {"negative height", withSize(20, -3), false, {}},
        {"width beyond any tool", withSize(40000, 15), false, {}},
        {"wider than the editor makes", withSize(2048, 15), false, {}},
        {"taller than the editor makes", withSize(20, 2048), false, {}},
        {"largest size", withSize(2047, 2047), true, [] { EXPECT_EQ(currentMapView.background->w, 2047 * 16); }},
        {"smallest size", withSize(1, 1), true, [] { EXPECT_EQ(currentMapView.background->w, 16); }},
    };

    // Each case reloads the previous map and notes its tile array, so a refusal can be shown to
    // keep that very array; boxes is cleared so only this case's message counts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(loadMap("PREV.MAP"));
        const Tile* previousTiles = currentMap.mapTiles.get();
        boxes.clear();

        writeData("CASE.MAP", c.bytes);
        EXPECT_EQ(loadMap("CASE.MAP"), c.loads);
        if (c.loads) {
            if (c.check)
                c.check();
            continue;
        }
        // Every refusal, whether a cut, an empty file, a bad count or a bad size, gives exactly
        // one box with the same message naming the file.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].second, "CASE.MAP is not a valid POMREL MAP FILE");
        EXPECT_STREQ(currentMap.mapName, "Previous");
        EXPECT_EQ(currentMap.mapTiles.get(), previousTiles);
        EXPECT_EQ(currentMap.mapTileCount, 1);
        EXPECT_EQ(currentMap.bonusCount, 1);
        EXPECT_EQ(currentMap.enemyRecords.size(), 1u);
        // The log indentation the load opened must be closed even when it refuses early.
        EXPECT_EQ(logger.indent, 0);
    }
}

TEST_F(MapTest, DamagedTilesetsAreTreatedAsMissing)
{
    // Each damaged tileset replaces T.TSET after A.MAP loaded it, so loadTileDefs must refuse it
    // and keep the one-entry definitions already in place.
    writeTileset("T.TSET", basicTileset());
    writeMap("A.MAP", basicMap());
    ASSERT_TRUE(loadMap("A.MAP"));
    const TileDef* kept = currentMapView.tileDefs.get();

    // Offset 0 holds the entry count, patched below to far too many, one too many (3), a negative
    // and the lowest value; then come a file short by two bytes and an empty one.
    const Bytes good = writeTilesetFile({{{"X.BMP", "", 16, 16}, {"Y.BMP", "", 8, 8}}});
    const Bytes cases[] = {patched(good, 0, INT32_MAX), patched(good, 0, 3),        patched(good, 0, -4),
                           patched(good, 0, INT32_MIN), cut(good, good.size() - 2), Bytes{}};
    for (const Bytes& bytes : cases) {
        boxes.clear();
        writeData("T.TSET", bytes);
        EXPECT_FALSE(loadTileDefs("T.TSET"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, "LOAD TILESET ERROR");
        EXPECT_EQ(currentMapView.tileDefs.get(), kept);
        EXPECT_EQ(currentMapView.tileDefCount, 1);
        EXPECT_EQ(logger.indent, 0);
    }

    // A count of 0 reads an empty tileset: every tile then stands without its entry.
    writeData("T.TSET", patched(good, 0, 0));
    EXPECT_TRUE(loadTileDefs("T.TSET"));
    EXPECT_EQ(currentMapView.tileDefCount, 0);
}

TEST_F(MapTest, TilesWithoutAnyTilesetStandAlone)
{
    MapFile m = basicMap();
    // NONE.TSET is never written, so the load goes on with no tileset at all.
    m.tilesetName = "NONE.TSET";
    m.tiles = {tileAt(2, 5), tileAt(3, 5), tileAt(4, 5), tileAt(5, 5)};
    m.tiles[2].image = 3;
    writeMap("A.MAP", m);
    ASSERT_TRUE(loadMap("A.MAP"));
    const Tile& t = currentMap.mapTiles[0];
    // Cell (2, 5) puts x at 2 * 16 = 32 and the top at 80, so the body starts one pixel lower, at
    // 81.
    EXPECT_EQ(t.body.x, 32);
    EXPECT_EQ(t.body.y, 81);
    EXPECT_EQ(t.body.w, 16);
    EXPECT_EQ(t.body.h, 15);
    EXPECT_EQ(t.anim.list(), &defaultAnim);
    // One line per missing entry, naming its first tile.
    std::vector<std::string> missing;
    for (const std::string& line : logLines()) {
        if (line.find("has no tileset entry") != std::string::npos)
            missing.push_back(line);
    }
    // Tiles 1 and 3 also use entry 0, but only its first tile, 0, is named; tile 2 is the only
    // user of entry 3.
    EXPECT_EQ(missing, (std::vector<std::string>{" Tile 0 has no tileset entry 0", " Tile 2 has no tileset entry 3"}));
}
