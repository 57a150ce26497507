// The map's tiles and pick-ups by place: a contact test visits only those
// that can meet its rectangle, still in table order, so that every contact,
// push and pick-up happens in the same order as a walk over the whole table.
#pragma once

#include "data/map.h"
#include "platform/utilities.h"

#include <functional>

// The tables the map holds now are new or changed: they take a new version
// and both grids are built for it. The map loader calls it; code that fills
// or changes the tables by hand calls it (or Map::tablesChanged) afterwards:
// the tile grid keeps each solid part's box and each tile's type, and the
// answers kept with the moving objects hold for one version only.
void indexMap(Map& map);

// A pick-up is 16 pixels wide and as high as its sheet; one whose sheet did
// not load is as high as a cell.
int32_t bonusHeight(const Bonus& bonus);

// A stand-in for the grids, for tests that compare play against a plain walk
// over the tables: given a table's size, it visits the candidates.
extern std::function<void(int32_t count, const std::function<void(int32_t)>& visit)> mapIndexOverride;

class MapView;

namespace map_index_detail {
void refreshTileGrid(Map& map);
void refreshBonusGrid(Map& map);
// The tiles by the area their animation cells cover, into the view.
void indexDrawnTiles(const Map& map, MapView& view);

// What the tile grid keeps of each solid part of a tile, so that a probe
// reads the tile itself only where the grid cannot answer. A tag of 0 tells
// nothing (the override above passes only indices).
namespace tile_tag {
inline constexpr uint32_t kBody = 1, kTop = 2;
// The part's area is exact (see areaIsExact).
inline constexpr uint32_t kExact = 4;
// The tile's type is kept from bit kTypeShift on.
inline constexpr uint32_t kTypeKept = 8;
// One item for both parts of a tile as the loader makes it: a top line one
// pixel high at the first row of the area and the body below it, both
// exact; the area is the whole tile.
inline constexpr uint32_t kJoined = 16;
inline constexpr int32_t kTypeShift = 8;
inline constexpr int32_t kMaxKeptType = (1 << 23) - 1;
inline constexpr uint32_t partBit(Box Tile::*part) { return part == &Tile::top ? kTop : kBody; }
} // namespace tile_tag

template <typename Visit>
void visit(const CellGrid& grid, int32_t count, const GridArea& area, Visit&& visit)
{
    if (mapIndexOverride) {
        mapIndexOverride(count, visit);
        return;
    }
    grid.forEachNear(area, visit);
}
} // namespace map_index_detail

// visit(i, type) for each solid tile i whose `part` (body or top) overlaps
// the rectangle (as rectsOverlap sees it), ascending, with the tile's type.
// A kept answer, where given, answers again what the grid answered before
// for the same version of the table.
template <typename Visit>
void forEachTileMeeting(Map& map, Box Tile::*part, int32_t x, int32_t y, int32_t w, int32_t h,
                        CellGrid::KeptAnswer* kept, Visit&& visit)
{
    namespace tag = map_index_detail::tile_tag;
    if (!map.tileGrid.builtFor(map.tableVersion))
        map_index_detail::refreshTileGrid(map);
    const bool exactProbe = areaIsExact(x, y, w, h);
    const bool top = part == &Tile::top;
    const auto each = [&](int32_t i, const CellGrid::Entry* e) {
        const uint32_t t = e ? e->tag : 0;
        if (exactProbe && (t & tag::kExact) != 0) {
            // Two exact areas that the grid saw meet do overlap; of a joined
            // tile only the rows of the part count.
            if ((t & tag::kJoined) != 0 &&
                (top ? int64_t(y) > int64_t(e->y0) + 1 : int64_t(y) + h < int64_t(e->y0) + 1))
                return;
        } else {
            const Box& b = map.mapTiles[i].*part;
            if (!b.enabled || !rectsOverlap(x, y, w, h, b.x, b.y, b.w, b.h))
                return;
        }
        visit(i, (t & tag::kTypeKept) != 0 ? int32_t(t >> tag::kTypeShift) : map.mapTiles[i].type);
    };
    const GridArea area = areaOf(x, y, w, h);
    if (mapIndexOverride) {
        mapIndexOverride(map.mapTileCount, [&](int32_t i) { each(i, nullptr); });
        return;
    }
    const auto eachEntry = [&](const CellGrid::Entry& e) { each(e.number, &e); };
    if (kept)
        map.tileGrid.forEachNear(area, tag::partBit(part), *kept, eachEntry);
    else
        map.tileGrid.forEachNear(area, tag::partBit(part), eachEntry);
}

template <typename Visit>
void forEachTileMeeting(Map& map, Box Tile::*part, int32_t x, int32_t y, int32_t w, int32_t h, Visit&& visit)
{
    forEachTileMeeting(map, part, x, y, w, h, nullptr, visit);
}

// visit(i) for each pick-up i, taken or not, that may meet `area`, ascending.
template <typename Visit>
void forEachBonusNear(Map& map, const GridArea& area, Visit&& visit)
{
    if (!map.bonusGrid.builtFor(map.tableVersion))
        map_index_detail::refreshBonusGrid(map);
    map_index_detail::visit(map.bonusGrid, map.bonusCount, area, visit);
}
