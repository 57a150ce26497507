#include "data/map_index.h"

#include "data/map_units.h"
#include "data/map_view.h"

#include <algorithm>
#include <vector>

std::function<void(int32_t, const std::function<void(int32_t)>&)> mapIndexOverride;

namespace {

int64_t widthPixels(const Map& map) { return int64_t(map.width) * kCellPixels; }
int64_t heightPixels(const Map& map) { return int64_t(map.height) * kCellPixels; }

// Builds `grid` from a table of the map; area(item, out) gives an item's
// area, or false for an item that nothing can touch.
template <typename Item, typename Area>
void rebuild(CellGrid& grid, const Map& map, const Item* table, int32_t count, Area area)
{
    std::vector<GridItem> items;
    if (table) {
        items.reserve(std::size_t(std::max(count, 0)));
        GridArea a;
        for (int32_t i = 0; i < count; ++i)
            if (area(table[i], a))
                items.push_back({i, a});
    }
    grid.build(items, widthPixels(map), heightPixels(map), map.tableVersion);
}

// A solid tile as the loader makes it: a one-pixel top line with the body
// right below it, as wide, both exact; half the entries of two parts.
bool isJoined(const Tile& t)
{
    const Box &top = t.top, &body = t.body;
    return top.enabled && body.enabled && top.h == 1 && body.x == top.x && body.w == top.w &&
           int64_t(body.y) == int64_t(top.y) + 1 && areaIsExact(top.x, top.y, top.w, top.h) &&
           areaIsExact(body.x, body.y, body.w, body.h);
}

} // namespace

int32_t bonusHeight(const Bonus& bonus) { return bonus.height; }

namespace map_index_detail {

// Both parts of every tile in one grid: the probes of one object, of the
// body and of the top, then look at the same few places in memory.
void refreshTileGrid(Map& map)
{
    std::vector<GridItem> items;
    const Tile* const tiles = map.mapTiles.get();
    const int32_t count = tiles ? map.mapTileCount : 0;
    items.reserve(std::size_t(std::max(count, 0)) * 2);
    for (int32_t i = 0; i < count; ++i) {
        const Tile& t = tiles[i];
        uint32_t shared = 0;
        if (t.type >= 0 && t.type <= tile_tag::kMaxKeptType)
            shared = tile_tag::kTypeKept | uint32_t(t.type) << tile_tag::kTypeShift;
        if (isJoined(t)) {
            const uint32_t both = tile_tag::kBody | tile_tag::kTop | tile_tag::kExact | tile_tag::kJoined;
            const GridArea whole{t.top.x, t.top.y, int64_t(t.top.x) + t.top.w, int64_t(t.body.y) + t.body.h};
            items.push_back({i, whole, shared | both});
            continue;
        }
        for (Box Tile::*part : {&Tile::body, &Tile::top}) {
            const Box& b = t.*part;
            // A part that blocks nothing is never touched.
            if (!b.enabled)
                continue;
            const uint32_t exact = areaIsExact(b.x, b.y, b.w, b.h) ? tile_tag::kExact : 0;
            items.push_back({i, areaOf(b.x, b.y, b.w, b.h), shared | exact | tile_tag::partBit(part)});
        }
    }
    map.tileGrid.build(items, widthPixels(map), heightPixels(map), map.tableVersion);
}

void indexDrawnTiles(const Map& map, MapView& view)
{
    rebuild(view.drawGrid, map, map.mapTiles.get(), map.mapTileCount, [](const Tile& t, GridArea& a) {
        a = areaOf(t.top.x, t.top.y, t.anim.cellW, t.anim.cellH);
        return true;
    });
}

void refreshBonusGrid(Map& map)
{
    rebuild(map.bonusGrid, map, map.bonuses.get(), map.bonusCount, [](const Bonus& b, GridArea& a) {
        a = areaOf(b.x, b.y, kCellPixels, bonusHeight(b));
        return true;
    });
}

} // namespace map_index_detail

void indexMap(Map& map)
{
    map.tablesChanged();
    map_index_detail::refreshTileGrid(map);
    map_index_detail::refreshBonusGrid(map);
}
