// The map's index of tiles and pick-ups must give a contact test exactly the
// tiles that a walk over the whole table would find, in the same order, with
// their types, wherever and however large the tiles and the tested rectangle
// are.
#include "support/game/play_fixture.h"

#include "data/map_index.h"
#include "play/placed_box.h"

#include <algorithm>
#include <random>

namespace {

struct Rect {
    int32_t x, y, w, h;
};

// The tiles a walk over the whole table finds for one rectangle, in order.
std::vector<int32_t> wholeTableHits(Box Tile::*part, const Rect& r)
{
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
        const Box& b = currentMap.mapTiles[i].*part;
        if (b.enabled && rectsOverlap(r.x, r.y, r.w, r.h, b.x, b.y, b.w, b.h))
            hits.push_back(i);
    }
    return hits;
}

std::vector<int32_t> indexedHits(Box Tile::*part, const Rect& r, CellGrid::KeptAnswer* kept = nullptr)
{
    std::vector<int32_t> hits;
    forEachTileMeeting(currentMap, part, r.x, r.y, r.w, r.h, kept, [&](int32_t i, int32_t type) {
        EXPECT_EQ(type, currentMap.mapTiles[i].type);
        hits.push_back(i);
    });
    return hits;
}

class MapIndex : public PlayTest {
protected:
    // Tiles as the loader makes them from a cell and a tileset entry of any
    // size, stored in no particular order of place.
    static void placeTiles(const std::vector<Rect>& tiles, const std::vector<bool>& solid)
    {
        currentMap.mapTileCount = int32_t(tiles.size());
        currentMap.mapTiles.reset(new Tile[tiles.size()]);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Rect& t = tiles[i];
            currentMap.mapTiles[i].top = Box{t.x, t.y, t.w, 1, solid[i]};
            currentMap.mapTiles[i].body = Box{t.x, int32_t(int64_t(t.y) + 1), t.w, int32_t(int64_t(t.h) - 1), solid[i]};
            // Every type the file can hold, kept in the grid or not.
            currentMap.mapTiles[i].type = i % 50 == 49 ? INT32_MAX : int32_t(i % 9) - 2;
        }
        indexMap(currentMap);
    }

    // Each probe also walks a few pixels along x, y and both and back, as a
    // moving object does, with answers kept from probe to probe and across
    // new builds of the grid: a kept answer must answer as the grid does or
    // not at all.
    void expectSameHits(const std::vector<Rect>& probes)
    {
        for (const Rect& r : probes) {
            SCOPED_TRACE(testing::Message() << "probe " << r.x << "," << r.y << " " << r.w << "x" << r.h);
            EXPECT_EQ(indexedHits(&Tile::body, r), wholeTableHits(&Tile::body, r));
            EXPECT_EQ(indexedHits(&Tile::top, r), wholeTableHits(&Tile::top, r));
            const auto moved = [](int32_t v, int32_t by) {
                return int32_t(std::clamp<int64_t>(int64_t(v) + by, INT32_MIN, INT32_MAX));
            };
            const int32_t steps[] = {0, 1, 2, 3, 5, 8, 13, 21, 13, 8, 0, -1, -8, -21, 0};
            for (std::size_t s = 0; s < 3 * std::size(steps); ++s) {
                const int32_t step = steps[s % std::size(steps)];
                const int32_t axis = int32_t(s / std::size(steps));
                const Rect walked{moved(r.x, axis != 1 ? step : 0), moved(r.y, axis != 0 ? step : 0), r.w, r.h};
                SCOPED_TRACE(testing::Message() << "moved " << walked.x << "," << walked.y);
                EXPECT_EQ(indexedHits(&Tile::body, walked, &kept[0]), wholeTableHits(&Tile::body, walked));
                EXPECT_EQ(indexedHits(&Tile::top, walked, &kept[1]), wholeTableHits(&Tile::top, walked));
            }
        }
    }

    CellGrid::KeptAnswer kept[2];
};

// Random maps: dense cells, tiles larger than a cell, several on one cell,
// sizes of 0 and below (a damaged tileset), tiles and probes beyond every
// edge of the map, and now and then a tile or a probe far out in the
// 32-bit range.
TEST_F(MapIndex, FindsWhatTheWholeTableFindsInTableOrder)
{
    std::mt19937 random(20261212);
    const auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    for (int round = 0; round < 20; ++round) {
        currentMap.width = pick(1, 80);
        currentMap.height = pick(1, 40);
        const int32_t count = pick(0, 400);
        std::vector<Rect> tiles;
        std::vector<bool> solid;
        for (int32_t i = 0; i < count; ++i) {
            Rect t{16 * pick(-5, currentMap.width + 5), 16 * pick(-5, currentMap.height + 5), 16, 16};
            switch (pick(0, 9)) {
            case 0:
                t.w = 16 * pick(2, 6);
                t.h = 16 * pick(2, 6);
                break;
            case 1:
                t.w = pick(-40, 0);
                t.h = pick(-40, 1);
                break;
            case 2:
                t.x = pick(INT32_MIN, INT32_MAX);
                t.w = pick(0, INT32_MAX);
                break;
            case 3:
                t.w = 16 * currentMap.width * 2;
                break;
            default:
                break;
            }
            tiles.push_back(t);
            solid.push_back(pick(0, 5) != 0);
        }
        placeTiles(tiles, solid);

        std::vector<Rect> probes;
        for (int p = 0; p < 300; ++p) {
            Rect r{pick(-200, 16 * currentMap.width + 200), pick(-200, 16 * currentMap.height + 200), 15, 14};
            if (p % 10 == 0)
                r = {pick(INT32_MIN, INT32_MAX), pick(INT32_MIN, INT32_MAX), pick(-50, 50), pick(-50, 50)};
            if (p % 10 == 1)
                r.w = r.h = 1000;
            probes.push_back(r);
        }
        SCOPED_TRACE(round);
        expectSameHits(probes);
    }
}

// The largest map a loader takes is coarser grained; what lies near is still found.
TEST_F(MapIndex, HugeMapsFindNeighboursInTheFarCorner)
{
    currentMap.width = currentMap.height = 32767;
    const int32_t far = 16 * 32766;
    placeTiles({{far, far, 16, 16}, {0, 0, 16, 16}, {far - 16, far, 16, 16}}, {true, true, true});
    expectSameHits({{far - 8, far - 13, 15, 14}, {far + 20, far, 15, 14}, {0, 0, 1, 1}, {far - 40, far + 2, 15, 14}});
}

// A probe across cell borders over a deep stack of tiles, more than a probe
// usually meets, with other tiles between them in the table: every one
// still comes once, in table order.
TEST_F(MapIndex, ADeepStackAcrossCellsComesOnceInTableOrder)
{
    currentMap.width = currentMap.height = 200;
    std::vector<Rect> tiles;
    for (int32_t i = 0; i < 300; ++i)
        tiles.push_back(i % 3 == 0 ? Rect{1600 + 16 * i, 1600, 16, 16} : Rect{56, 56, 16, 16});
    placeTiles(tiles, std::vector<bool>(tiles.size(), true));
    expectSameHits({{60, 60, 15, 14}, {40, 40, 40, 40}, {0, 0, 100, 100}});
}

// Tiles changed in place, with no new table and no rebuild asked for, only a
// new version: the next probe, with the answer kept from before, finds the
// tiles where and as they are now.
TEST_F(MapIndex, ANewVersionOfTheTilesOutdatesTheGridAndTheKeptAnswers)
{
    placeTiles({{0, 160, 16, 16}, {64, 160, 16, 16}}, {true, true});
    CellGrid::KeptAnswer answer;
    const Rect probe{2, 150, 15, 14};
    EXPECT_EQ(indexedHits(&Tile::body, probe, &answer), std::vector<int32_t>{0});
    currentMap.mapTiles[0].top.x = currentMap.mapTiles[0].body.x = 160;
    currentMap.mapTiles[1].top.x = currentMap.mapTiles[1].body.x = 0;
    currentMap.mapTiles[1].type = 4;
    currentMap.tablesChanged();
    // indexedHits checks each type against the table.
    EXPECT_EQ(indexedHits(&Tile::body, probe, &answer), std::vector<int32_t>{1});
    EXPECT_EQ(indexedHits(&Tile::body, {150, 150, 15, 14}), std::vector<int32_t>{0});
}

TEST_F(MapIndex, PickUpsNearTheBallAreFoundInTableOrder)
{
    currentMap.bonusCount = 4;
    currentMap.bonuses.reset(new Bonus[4]);
    const int32_t xs[] = {100, -20, 100, 400};
    for (int32_t i = 0; i < 4; ++i) {
        currentMap.bonuses[i].x = xs[i];
        currentMap.bonuses[i].y = 50;
    }
    indexMap(currentMap);
    std::vector<int32_t> found;
    const PlacedBox near{98, 60, 15, 14};
    forEachBonusNear(currentMap, areaOf(near.x, near.y, near.w, near.h), [&](int32_t i) {
        const Bonus& b = currentMap.bonuses[i];
        if (overlaps(near, {b.x, b.y, 16, bonusHeight(b)}))
            found.push_back(i);
    });
    EXPECT_EQ(found, (std::vector<int32_t>{0, 2}));
    currentMap.bonuses.reset();
    currentMap.bonusCount = 0;
}

} // namespace
