// The pictures of a stage's tileset: an entry that names a file another
// entry named shares its picture, and one load holds no more pixels than its
// budget, so a small file claiming a huge picture costs little however often
// a tileset names it.
#include "support/bmp_bytes.h"
#include "support/file_bytes.h"
#include "support/game/map_fixture.h"
#include "support/memory_limit.h"

#include "common/animation_format.h"
#include "common/bmp_check.h"
#include "common/encoding.h"
#include "common/picture_budget.h"
#include "data/map.h"
#include "data/map_view.h"

#include <algorithm>

using namespace pomrel;
using namespace bmp_bytes;

namespace {

class TilesetPictures : public MapTest {
protected:
    // A map with one tile of each entry, on a tileset of these pictures.
    void writeStage(const std::vector<std::string>& pictures)
    {
        TilesetFile tileset;
        MapFile map = basicMap();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            tileset.entries.push_back({pictures[i], "", 16, 16});
            map.tiles.push_back(tileAt(int32_t(i % 40), int32_t(i / 40)));
            map.tiles.back().image = int32_t(i);
        }
        writeTileset("T.TSET", tileset);
        writeMap("A.MAP", map);
    }
    BITMAP* picture(int entry) const { return currentMapView.tileDefs[entry].bitmap; }
    static long refusals(const std::string& reason)
    {
        const auto log = logLines();
        return std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.ends_with(reason); });
    }
};

const std::string kOverBudget = ": more pixels than one load may hold";

} // namespace

TEST_F(TilesetPictures, EntriesNamingOneFileShareItsPicture)
{
    writePicture("BITMAP\\TILE.BMP", 32, 16, makecol(0, 255, 0));
    writePicture("BITMAP\\OTHER.BMP", 16, 16, makecol(0, 0, 255));
    writeStage({"BITMAP\\TILE.BMP", "bitmap\\tile.bmp", "BITMAP\\OTHER.BMP", "BITMAP\\TILE.BMP"});
    // The second load frees the first one's pictures, each once.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(loadMap("A.MAP"));
        ASSERT_NE(picture(0), nullptr);
        EXPECT_EQ(picture(1), picture(0));
        EXPECT_EQ(picture(3), picture(0));
        ASSERT_NE(picture(2), nullptr);
        EXPECT_NE(picture(2), picture(0));
    }
}

TEST_F(TilesetPictures, PicturesBeyondTheBudgetOfALoadAreRefusedLikeMissingOnes)
{
    // Two pictures of half the budget fill it; a shared one costs nothing
    // more, and any other is refused.
    constexpr int32_t kWidth = 4096;
    const Bytes half = bmp(kWidth, int32_t(kLoadPixelBudget / 2 / kWidth), 8, 1, {0, 1});
    writeFile("BITMAP/HALF1.BMP", half);
    writeFile("BITMAP/HALF2.BMP", half);
    writePicture("BITMAP\\SMALL.BMP", 16, 16, makecol(0, 255, 0));
    writeStage({"BITMAP\\HALF1.BMP", "BITMAP\\HALF2.BMP", "BITMAP\\HALF1.BMP", "BITMAP\\SMALL.BMP"});

    // Each load has a budget of its own.
    for (int load = 1; load <= 2; ++load) {
        ASSERT_TRUE(loadMap("A.MAP"));
        EXPECT_NE(picture(0), nullptr);
        EXPECT_NE(picture(1), nullptr);
        EXPECT_EQ(picture(2), picture(0));
        EXPECT_EQ(picture(3), nullptr);
        EXPECT_EQ(refusals("Refused picture BITMAP\\SMALL.BMP" + kOverBudget), load);
        // Its tile keeps its place, as one with a missing picture does.
        EXPECT_EQ(currentMap.mapTiles[3].body.w, 16);
    }
    EXPECT_TRUE(boxes.empty());
}

// A 1,080-byte picture that claims 8192 x 8192 pixels, named by every entry
// of a tileset of 300: the stage starts within a few hundred megabytes.
TEST_F(TilesetPictures, ATinyFileClaimingAHugePictureCostsLittleHoweverOftenItIsNamed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer takes more address space than the limit allows";
#endif
    const Bytes huge = bmp(kMaxPictureSide, kMaxPictureSide, 8, 1, {0, 1});
    ASSERT_EQ(huge.size(), 1080u);
    writeFile("BITMAP/HUGE.BMP", huge);
    writeStage(std::vector<std::string>(300, "BITMAP\\HUGE.BMP"));

    const ChildEnd end = runWithMemoryLimit(uint64_t(256) << 20, [] {
        if (!loadMap("A.MAP") || currentMapView.tileDefCount != 300)
            return 1;
        const TileDef* defs = currentMapView.tileDefs.get();
        return std::all_of(defs, defs + 300, [](const TileDef& def) { return def.bitmap == nullptr; }) ? 0 : 2;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(refusals("Refused picture BITMAP\\HUGE.BMP" + kOverBudget), 1);
}

// The background is a picture of the same load: it takes what the tileset's
// pictures left of the budget, and is refused like them when too little is left.
TEST_F(TilesetPictures, TheBackgroundSharesTheBudgetOfItsStage)
{
    constexpr int32_t kWidth = 4096;
    const Bytes half = bmp(kWidth, int32_t(kLoadPixelBudget / 2 / kWidth), 8, 1, {0, 1});
    writeFile("BITMAP/HALF1.BMP", half);
    writeFile("BITMAP/HALF2.BMP", half);
    writePicture("BITMAP\\BG\\BG.BMP", 320, 240, makecol(0, 0, 255));

    writeStage({"BITMAP\\HALF1.BMP"});
    ASSERT_TRUE(loadMap("A.MAP"));
    EXPECT_EQ(refusals("Refused picture BITMAP\\BG\\BG.BMP" + kOverBudget), 0);
    ASSERT_NE(currentMapView.background, nullptr);
    EXPECT_EQ(getpixel(currentMapView.background, 0, 0), makecol(0, 0, 255));

    writeStage({"BITMAP\\HALF1.BMP", "BITMAP\\HALF2.BMP"});
    ASSERT_TRUE(loadMap("A.MAP"));
    EXPECT_EQ(refusals("Refused picture BITMAP\\BG\\BG.BMP" + kOverBudget), 1);
    EXPECT_NE(picture(1), nullptr);
}

// An animation file named by several entries, in any spelling, is read once
// and its list shared; a large one named hundreds of times costs its size once.
TEST_F(TilesetPictures, EntriesNamingOneAnimationFileShareItsList)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer takes more address space than the limit allows";
#endif
    // One sequence of as many still frames as the largest animation file holds.
    constexpr int32_t kFrames = int32_t((kMaxAnimationFileBytes - 16) / 8);
    ByteWriter anm;
    anm.writeInt(1);
    anm.writeInt(kFrames);
    for (int32_t i = 0; i < kFrames; ++i) {
        anm.writeInt(1);
        anm.writeInt(0);
    }
    anm.writeInt(0);
    anm.writeInt(0);
    ASSERT_LE(anm.bytes().size(), kMaxAnimationFileBytes);
    writeFile("DATA/BIG.ANM", anm.bytes());
    writePicture("BITMAP\\TILE.BMP", 16, 16, makecol(0, 255, 0));

    TilesetFile tileset;
    MapFile map = basicMap();
    for (int32_t i = 0; i < 300; ++i) {
        tileset.entries.push_back({"BITMAP\\TILE.BMP", i % 2 ? "DATA\\BIG.ANM" : "data\\big.anm", 16, 16});
        map.tiles.push_back(tileAt(i % 40, i / 40));
        map.tiles.back().image = i;
    }
    writeTileset("T.TSET", tileset);
    writeMap("A.MAP", map);

    const ChildEnd end = runWithMemoryLimit(uint64_t(256) << 20, [] {
        if (!loadMap("A.MAP") || currentMapView.tileDefCount != 300)
            return 1;
        const TileDef* defs = currentMapView.tileDefs.get();
        const bool shared = std::all_of(defs, defs + 300, [defs](const TileDef& def) {
            return def.anims && def.anims == defs[0].anims && def.anims->loaded;
        });
        return shared && currentMap.mapTiles[299].anim.list() == defs[0].anims.get() ? 0 : 2;
    });
    EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
    EXPECT_EQ(end.code, 0);
    const auto log = logLines();
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(),
                      [](const std::string& line) { return line.find("Loading Animation: ") != std::string::npos; }),
        1);
}
