/*
 * Loads small maps written through the MapTest fixture and checks what loadMap leaves in the
 * shared currentMap and currentMapView: tile boxes and animations, the bonus table, enemy records,
 * the stage clock, the background strip, the song and the tile definitions. Files are written with
 * writeTileset, writeMap and writeData, error dialogs are read back from boxes as title and
 * message pairs, and log output from logLines. Several tests load twice to show what a second or
 * refused load keeps from the first. freeMap and readMapHeader are checked for their log lines,
 * their released pointers and the title buffer.
 */
#include "support/game/map_fixture.h"

#include "common/encoding.h"
#include "data/map.h"
#include "data/map_view.h"
#include "platform/video.h"
#include "resources/game_graphics.h"
#include "resources/sound.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <filesystem>

using namespace pomrel;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// Checks one collision box field by field, so a failure names the field that differs.
void expectBox(const Box& b, int32_t x, int32_t y, int32_t w, int32_t h, bool enabled)
{
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_EQ(b.w, w);
    EXPECT_EQ(b.h, h);
    EXPECT_EQ(b.enabled, enabled);
}

} // namespace

TEST_F(MapTest, TilesAndBonusesTakeTheirWorldPositionsAndEnemiesTheirRecords)
{
    writeTileset("T.TSET", basicTileset());
    MapFile m = basicMap();
    // Bonuses sit on tiles 0, 2, 3 and 4 (gold, gold, cup, gold); tiles 1 and 2 carry a fourth
    // argument, and the checks below expect both their boxes disabled.
    m.tiles = {tileAt(2, 5, BONUS_GOLD), tileAt(3, 5, BONUS_NONE, 0), tileAt(4, 5, BONUS_GOLD, 2),
               tileAt(5, 5, BONUS_CUP), tileAt(6, 5, BONUS_GOLD)};
    m.tiles[0].type = TILE_TELEPORT;
    m.tiles[0].flag1 = 320;
    m.tiles[0].flag2 = -48;
    m.tiles[0].flag3 = 7;
    // The stored count says one: the table is sized by what the tiles carry.
    m.bonusCount = 1;
    m.enemies = {{10, 12, 80, 6, 7, 8, 1, ENEMY_EVIL, 200, -1, 2800}};
    writeMap("A.MAP", m);

    ASSERT_TRUE(loadMap("A.MAP"));
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(currentMap.mapTileCount, 5);

    const Tile& t = currentMap.mapTiles[0];
    // Cell (2, 5) of a 16-pixel entry: the top is a one-pixel strip at y 80, and the body is the
    // 15 pixels below it from y 81.
    expectBox(t.body, 32, 81, 16, 15, true);
    expectBox(t.top, 32, 80, 16, 1, true);
    EXPECT_EQ(t.type, TILE_TELEPORT);
    EXPECT_EQ(t.flag1, 320.0f);
    EXPECT_EQ(t.flag2, -48.0f);
    EXPECT_EQ(t.flag3, 7.0f);
    EXPECT_EQ(t.anim.list(), &defaultAnim);
    // The tile draws from entry 0's sheet while its animation list stays the default.
    EXPECT_EQ(bindingOf(t.anim).sheet, currentMapView.tileDefs[0].bitmap);
    for (int i : {1, 2}) {
        EXPECT_FALSE(currentMap.mapTiles[i].body.enabled) << i;
        EXPECT_FALSE(currentMap.mapTiles[i].top.enabled) << i;
    }

    // Four bonus tiles give four entries despite the stored count of 1, three of them gold;
    // entries follow tile order, so the cup on tile 3 is entry 2.
    ASSERT_EQ(currentMap.bonusCount, 4);
    EXPECT_EQ(currentMap.goldTotal, 3);
    const Bonus& gold = currentMap.bonuses[0];
    // Gold sits 4 pixels right of its cell's left edge: 2 * 16 + 4 = 36.
    EXPECT_EQ(gold.x, 36);
    EXPECT_EQ(gold.y, 66);
    EXPECT_TRUE(gold.alive);
    EXPECT_EQ(gold.isCup, 0);
    EXPECT_EQ(bindingOf(gold.anim).sheet, gold2Bitmap);
    EXPECT_EQ(gold.height, 16);
    EXPECT_EQ(gold.anim.list(), &goldAnim);
    EXPECT_EQ(gold.anim.cellW, 16);
    const Bonus& cup = currentMap.bonuses[2];
    EXPECT_EQ(cup.x, 5 * 16 + 4);
    EXPECT_EQ(cup.isCup, 1);
    EXPECT_EQ(bindingOf(cup.anim).sheet, cup2Bitmap);
    EXPECT_EQ(cup.anim.list(), &cupAnim);
    // The cup takes an 11 by 16 cell, where gold takes one 16 wide.
    EXPECT_EQ(cup.anim.cellW, 11);
    EXPECT_EQ(cup.anim.cellH, 16);

    // Enemies stay as the file places them; play builds its own from them.
    EXPECT_EQ(currentMap.enemyRecords, m.enemies);

    EXPECT_STREQ(currentMap.mapName, "Basic");
    EXPECT_STREQ(currentMapView.songName, "CAVE.IT");
    EXPECT_EQ(currentMap.startX, 32);
    EXPECT_EQ(currentMap.startY, 48);
    EXPECT_EQ(currentMap.gravity, 0.4f);
}

TEST_F(MapTest, TimerChoiceGivesTheStageClock)
{
    writeTileset("T.TSET", basicTileset());
    // Choices 0 to 3 give 90 plus 30 per step, so choice 2 gives 150; -1 gives 60.
    const std::pair<int32_t, int32_t> cases[] = {{0, 90}, {1, 120}, {2, 150}, {3, 180}, {-1, 60}};
    for (auto [choice, seconds] : cases) {
        MapFile m = basicMap();
        m.timerChoice = choice;
        writeMap("A.MAP", m);
        ASSERT_TRUE(loadMap("A.MAP"));
        EXPECT_EQ(currentMap.timeLimit, seconds) << choice;
    }
}

// Pick-ups are taken in the height of their sheet, or of their cell when the
// sheet did not load.
TEST_F(MapTest, PickUpsTakeTheHeightOfTheirSheet)
{
    writeTileset("T.TSET", basicTileset());
    MapFile m = basicMap();
    m.tiles = {tileAt(0, 5, BONUS_GOLD), tileAt(1, 5, BONUS_CUP)};
    writeMap("A.MAP", m);
    // With the gold sheet gone, gold falls back to its 16-pixel cell; the cup sheet is replaced by
    // one 11 pixels high, and the cup takes that height.
    destroy_bitmap(gold2Bitmap);
    gold2Bitmap = nullptr;
    destroy_bitmap(cup2Bitmap);
    cup2Bitmap = create_bitmap(22, 11);
    ASSERT_TRUE(loadMap("A.MAP"));
    ASSERT_EQ(currentMap.bonusCount, 2);
    EXPECT_EQ(currentMap.bonuses[0].height, 16);
    EXPECT_EQ(currentMap.bonuses[1].height, 11);
}

TEST_F(MapTest, NoBonusesLeaveTheTableNull)
{
    writeTileset("T.TSET", basicTileset());
    MapFile m = basicMap();
    // A bonus value of -3 counts as no bonus, so no table is made and goldTotal stays 0.
    m.tiles = {tileAt(0, 0), tileAt(1, 0, -3)};
    writeMap("A.MAP", m);
    ASSERT_TRUE(loadMap("A.MAP"));
    EXPECT_EQ(currentMap.bonusCount, 0);
    EXPECT_EQ(currentMap.bonuses, nullptr);
    EXPECT_EQ(currentMap.goldTotal, 0);
    EXPECT_TRUE(currentMap.enemyRecords.empty());
}

TEST_F(MapTest, MagicInAnyCaseLoadsAndAnotherMagicChangesNothing)
{
    writeTileset("T.TSET", basicTileset());
    MapFile first = basicMap();
    first.tiles = {tileAt(1, 1, BONUS_GOLD)};
    first.enemies = {EnemyRecord{}};
    std::vector<uint8_t> bytes = writeMapFile(first);
    // A lower-case magic is accepted, and the file written as FIRST.MAP is then loaded under a
    // lower-case name.
    std::copy_n("pml1", 4, bytes.begin());
    writeData("FIRST.MAP", bytes);
    ASSERT_TRUE(loadMap("first.map"));

    const Tile* tiles = currentMap.mapTiles.get();
    const TileDef* defs = currentMapView.tileDefs.get();
    BITMAP* background = currentMapView.background;

    MapFile other = basicMap();
    other.mapName = "Other";
    bytes = writeMapFile(other);
    // An unknown magic must leave the tiles, enemies, tile definitions, background and bonus count
    // of FIRST.MAP in place, with one box naming the file.
    std::copy_n("PMLX", 4, bytes.begin());
    writeData("BAD.MAP", bytes);
    EXPECT_FALSE(loadMap("BAD.MAP"));
    EXPECT_THAT(boxes, ElementsAre(Pair("LOAD MAP ERROR", "BAD.MAP is not a valid POMREL MAP FILE")));
    EXPECT_STREQ(currentMap.mapName, "Basic");
    EXPECT_EQ(currentMap.mapTiles.get(), tiles);
    EXPECT_EQ(currentMap.enemyRecords, first.enemies);
    EXPECT_EQ(currentMapView.tileDefs.get(), defs);
    EXPECT_EQ(currentMapView.background, background);
    EXPECT_EQ(currentMap.bonusCount, 1);

    boxes.clear();
    // A missing file gives a different message but also keeps the loaded map.
    EXPECT_FALSE(loadMap("NONE.MAP"));
    EXPECT_THAT(boxes, ElementsAre(Pair("LOAD MAP ERROR", "Unable to load MAP FILE: NONE.MAP")));
    EXPECT_EQ(currentMap.mapTiles.get(), tiles);
}

TEST_F(MapTest, SecondLoadReplacesEverythingButAnUnreadableTileset)
{
    writeTileset("T.TSET", basicTileset());
    MapFile first = basicMap();
    first.tiles = {tileAt(1, 1, BONUS_GOLD), tileAt(2, 1)};
    first.enemies = {EnemyRecord{}};
    writeMap("FIRST.MAP", first);
    ASSERT_TRUE(loadMap("FIRST.MAP"));
    const TileDef* firstDefs = currentMapView.tileDefs.get();

    MapFile second = basicMap();
    second.mapName = "Second";
    // MISSING.TSET is never written: the load still succeeds and keeps the first map's tile
    // definitions, while everything else comes from SECOND.MAP.
    second.tilesetName = "MISSING.TSET";
    second.width = 20;
    second.startX = 99;
    second.timerChoice = 2;
    second.tiles = {tileAt(7, 3)};
    writeMap("SECOND.MAP", second);
    ASSERT_TRUE(loadMap("SECOND.MAP"));

    EXPECT_THAT(boxes, ElementsAre(Pair("LOAD TILESET ERROR", "Unable to load TILESET: MISSING.TSET")));
    EXPECT_EQ(currentMapView.tileDefs.get(), firstDefs);
    EXPECT_EQ(currentMapView.tileDefCount, 1);
    EXPECT_STREQ(currentMap.mapName, "Second");
    EXPECT_STREQ(currentMapView.tilesetName, "MISSING.TSET");
    EXPECT_EQ(currentMap.width, 20);
    EXPECT_EQ(currentMap.startX, 99);
    // Timer choice 2 gives 150 seconds, and 20 cells give a 320-pixel background.
    EXPECT_EQ(currentMap.timeLimit, 150);
    EXPECT_EQ(currentMap.mapTileCount, 1);
    EXPECT_EQ(currentMap.mapTiles[0].top.x, 7 * 16);
    EXPECT_EQ(bindingOf(currentMap.mapTiles[0].anim).sheet, firstDefs[0].bitmap);
    EXPECT_EQ(currentMap.bonusCount, 0);
    EXPECT_EQ(currentMap.bonuses, nullptr);
    EXPECT_TRUE(currentMap.enemyRecords.empty());
    EXPECT_EQ(currentMapView.background->w, 320);
}

TEST_F(MapTest, StageSongIsLoadedUnlessOneIsPlaying)
{
    soundAvailable = true;
    writeTileset("T.TSET", basicTileset());
    writeMap("A.MAP", basicMap());
    ASSERT_TRUE(loadMap("A.MAP"));
    // Keeps only the loadSong calls the headless sound layer recorded, in their order.
    const auto songsLoaded = [this] {
        std::vector<std::string> loads;
        std::copy_if(headless.sounds.calls.begin(), headless.sounds.calls.end(), std::back_inserter(loads),
                     [](const std::string& call) { return call.starts_with("loadSong"); });
        return loads;
    };
    EXPECT_THAT(songsLoaded(), ElementsAre("loadSong MUSIC\\CAVE.IT"));

    // With the stage song playing, loading B.MAP must not load ICE.IT, though the name is updated
    // and the song keeps playing; it is freed at the end.
    currentMapView.stageSong.playSong();
    MapFile other = basicMap();
    other.songName = "ICE.IT";
    writeMap("B.MAP", other);
    ASSERT_TRUE(loadMap("B.MAP"));
    EXPECT_THAT(songsLoaded(), ElementsAre("loadSong MUSIC\\CAVE.IT"));
    EXPECT_TRUE(currentMapView.stageSong.playing);
    EXPECT_STREQ(currentMapView.songName, "ICE.IT");
    currentMapView.stageSong.freeSong();
}

TEST_F(MapTest, TileDefinitionsComeFromTheTileset)
{
    writePicture("BITMAP\\TILE.BMP", 64, 32, makecol(0, 255, 0));
    // Entry 0 has a 64 by 32 picture but a 32 by 32 cell; entry 1 names a picture that is never
    // written and a 16 by 8 cell.
    writeTileset("T.TSET", {{{"BITMAP\\TILE.BMP", "", 32, 32}, {"BITMAP\\GONE.BMP", "", 16, 8}}});
    MapFile m = basicMap();
    m.tiles = {tileAt(1, 2), tileAt(3, 4)};
    m.tiles[0].image = 0;
    m.tiles[1].image = 1;
    writeMap("A.MAP", m);
    ASSERT_TRUE(loadMap("A.MAP"));

    ASSERT_EQ(currentMapView.tileDefCount, 2);
    const TileDef& big = currentMapView.tileDefs[0];
    ASSERT_NE(big.bitmap, nullptr);
    EXPECT_EQ(big.bitmap->w, 64);
    EXPECT_EQ(currentMapView.tileDefs[1].bitmap, nullptr);
    const Tile& t = currentMap.mapTiles[0];
    // Cell (1, 2): x 16, top at 32, body from 33 and 31 high; the animation cell is the entry's 32
    // by 32, not the picture's 64-pixel width.
    expectBox(t.body, 16, 33, 32, 31, true);
    expectBox(t.top, 16, 32, 32, 1, true);
    EXPECT_EQ(bindingOf(t.anim).sheet, big.bitmap);
    EXPECT_EQ(t.anim.cellW, 32);
    EXPECT_EQ(t.anim.cellH, 32);
    // A missing picture keeps the tile's boxes.
    expectBox(currentMap.mapTiles[1].body, 48, 65, 16, 7, true);
    // A missing picture opens no box.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapTest, BackgroundRepeatsThePictureAlongTheMap)
{
    writeTileset("T.TSET", basicTileset());
    // A picture whose left column is red and the rest blue, so each copy's
    // start can be seen.
    BITMAP* picture = create_bitmap(320, 240);
    clear_to_color(picture, makecol(0, 0, 255));
    vline(picture, 0, 0, 239, makecol(255, 0, 0));
    // The map names BG.BMP, and the loader looks for it under BITMAP/BG.
    ASSERT_EQ(save_bmp("BITMAP/BG/BG.BMP", picture, nullptr), 0);
    destroy_bitmap(picture);
    const int red = makecol(255, 0, 0);
    const int blue = makecol(0, 0, 255);

    const struct {
        int32_t cells, pixels;
        std::vector<int> redColumns;
    } cases[] = {{20, 320, {0}}, {21, 336, {0, 320}}, {40, 640, {0, 320}}};
    for (const auto& c : cases) {
        MapFile m = basicMap();
        m.width = c.cells;
        writeMap("A.MAP", m);
        ASSERT_TRUE(loadMap("A.MAP"));
        BITMAP* strip = currentMapView.background;
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->w, c.pixels) << c.cells;
        EXPECT_EQ(strip->h, 240);
        // Along the middle row, a column is red only where a copy starts.
        for (int x = 0; x < strip->w; x += 1) {
            const bool isRed = std::find(c.redColumns.begin(), c.redColumns.end(), x) != c.redColumns.end();
            ASSERT_EQ(getpixel(strip, x, 120), isRed ? red : blue) << c.cells << " cells, x " << x;
        }
    }
}

TEST_F(MapTest, MissingBackgroundLeavesABlackStrip)
{
    writeTileset("T.TSET", basicTileset());
    writeMap("A.MAP", basicMap());
    ASSERT_TRUE(loadMap("A.MAP"));
    BITMAP* strip = currentMapView.background;
    ASSERT_NE(strip, nullptr);
    // The strip is still made at the map's 640-pixel width and filled black when there is no
    // picture; the failure is logged but opens no box.
    EXPECT_EQ(strip->w, 640);
    const int black = makecol(0, 0, 0);
    for (int y = 0; y < 240; y += 7)
        for (int x = 0; x < 640; x += 5)
            ASSERT_EQ(getpixel(strip, x, y), black) << x << "," << y;
    const auto log = logLines();
    EXPECT_NE(std::find(log.begin(), log.end(), " Couldn't load BACKGROUND!"), log.end());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapTest, LoadWritesItsLogLines)
{
    writeTileset("T.TSET", basicTileset());
    writeMap("A.MAP", basicMap());
    ASSERT_TRUE(loadMap("A.MAP"));
    // Leading spaces show the log's indentation: the tileset line sits one level deeper than the
    // background lines.
    EXPECT_THAT(logLines(),
                ElementsAre("Loading Map: A.MAP", "  Loading tileset: T.TSET", " Loading background: BG.BMP",
                            " Couldn't load BACKGROUND!", " Map Loaded Successfully!"));
    EXPECT_EQ(logger.indent, 0);
}

TEST_F(MapTest, FreeMapReleasesEverythingWithItsLogLines)
{
    writeTileset("T.TSET", {{{"A.BMP", "", 16, 16}, {"B.BMP", "", 16, 16}}});
    MapFile m = basicMap();
    m.tiles = {tileAt(0, 0, BONUS_CUP)};
    m.enemies = {EnemyRecord{}};
    writeMap("A.MAP", m);
    ASSERT_TRUE(loadMap("A.MAP"));
    // Turning the log off, deleting pomrel.log and turning it on again leaves only freeMap's lines
    // to read.
    logger.setLogEnabled(false);
    std::remove("pomrel.log");
    logger.setLogEnabled(true);

    freeMap();
    // One line for each of the two tileset entries, then the tiles, bonuses, enemies and
    // background, and the map itself last.
    EXPECT_THAT(logLines(), ElementsAre("Deleting TILEOBJECT 0", "Deleting TILEOBJECT 1", "Deleting BLOCKDATA",
                                        "Deleting BONUS", "Deleting ENEMY", "Deleting BITMAP", "Deleting Map"));
    EXPECT_EQ(currentMapView.tileDefs, nullptr);
    EXPECT_EQ(currentMap.mapTiles, nullptr);
    EXPECT_EQ(currentMap.bonuses, nullptr);
    EXPECT_TRUE(currentMap.enemyRecords.empty());
    EXPECT_EQ(currentMapView.background, nullptr);
    // freeMap also releases the shared gold and enemy sheets.
    EXPECT_EQ(gold2Bitmap, nullptr);
    EXPECT_EQ(enemy1Bitmap, nullptr);
}

TEST_F(MapTest, HeaderGivesTheTitleOrLeavesTheBufferAlone)
{
    MapFile m = basicMap();
    m.mapName = std::string(100, 'T');
    writeMap("LONG.MAP", m);
    std::vector<uint8_t> bad = writeMapFile(basicMap());
    bad[0] = 'X';
    writeData("BAD.MAP", bad);

    // The buffer starts out holding the file name; a readable header replaces it with the title
    // cut to 79 characters, which is all 80 bytes hold with a terminator.
    char buffer[80] = "LONG.MAP";
    EXPECT_EQ(readMapHeader("LONG.MAP", buffer), buffer);
    EXPECT_EQ(std::string(buffer), std::string(79, 'T'));
    EXPECT_TRUE(boxes.empty());

    char kept[80] = "BAD.MAP";
    // A bad magic or a missing file returns the same buffer with the name untouched and shows the
    // boxes that loadMap shows.
    EXPECT_EQ(readMapHeader("BAD.MAP", kept), kept);
    EXPECT_STREQ(kept, "BAD.MAP");
    char missing[80] = "NONE.MAP";
    EXPECT_EQ(readMapHeader("NONE.MAP", missing), missing);
    EXPECT_STREQ(missing, "NONE.MAP");
    EXPECT_THAT(boxes, ElementsAre(Pair("LOAD MAP ERROR", "BAD.MAP is not a valid POMREL MAP FILE"),
                                   Pair("LOAD MAP ERROR", "Unable to load MAP FILE: NONE.MAP")));
    EXPECT_EQ(logger.indent, 0);
}

TEST_F(MapTest, TileAnimationsAreReadFromTheirPathAsWritten)
{
    std::filesystem::create_directories("ANIM");
    ByteWriter anm;
    for (int32_t v : {1, 1, 0, 0, 0, 0}) // one sequence of one still frame
        anm.writeInt(v);
    ASSERT_TRUE(writeFileBytes("ANIM/T.ANM", anm.bytes()));
    writeTileset("T.TSET",
                 {{{"A.BMP", "ANIM\\T.ANM", 16, 16}, {"A.BMP", "", 16, 16}, {"A.BMP", "ANIM\\NONE.ANM", 16, 16}}});
    MapFile m = basicMap();
    m.tiles = {tileAt(0, 0), tileAt(1, 0), tileAt(2, 0)};
    m.tiles[1].image = 1;
    m.tiles[2].image = 2;
    writeMap("A.MAP", m);
    ASSERT_TRUE(loadMap("A.MAP"));

    // Entry 0's animation file loads and tile 0 uses its list; entry 1 names none and entry 2
    // names a missing file, so both fall back to the default list, and only the missing file opens
    // a box.
    ASSERT_NE(currentMapView.tileDefs[0].anims, nullptr);
    EXPECT_TRUE(currentMapView.tileDefs[0].anims->loaded);
    EXPECT_EQ(currentMap.mapTiles[0].anim.list(), currentMapView.tileDefs[0].anims.get());
    EXPECT_EQ(currentMap.mapTiles[1].anim.list(), &defaultAnim);
    EXPECT_EQ(currentMap.mapTiles[2].anim.list(), &defaultAnim);
    EXPECT_THAT(boxes, ElementsAre(Pair("Error", "Unable to load ANIMATIONFILE: ANIM\\NONE.ANM")));
}
