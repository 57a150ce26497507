// The map's tiles and pick-ups by place: a contact test visits only those
// that can meet its rectangle, still in table order, so that every contact,
// push and pick-up happens in the same order as a walk over the whole table.
#pragma once

#include "data/map.h"

#include <functional>

// Builds both grids for the tables the map holds now. The map loader calls
// it; code that fills the tables by hand calls it again afterwards.
void indexMap(Map& map);

// A pick-up is 16 pixels wide and as high as its sheet; one whose sheet did
// not load is as high as a cell.
int32_t bonusHeight(const Bonus& bonus);

// A stand-in for the grids, for tests that compare play against a plain walk
// over the tables: given a table's size, it visits the candidates.
extern std::function<void(int32_t count, const std::function<void(int32_t)>& visit)> mapIndexOverride;

namespace map_index_detail {
void refreshTileGrids(Map& map);
void refreshBonusGrid(Map& map);
// The tiles by the area their animation cells cover.
void indexDrawnTiles(Map& map);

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

// visit(i) for each solid tile i whose `part` (body or top) may meet
// `area`, ascending.
template <typename Visit>
void forEachTileNear(Map& map, Box Tile::*part, const GridArea& area, Visit&& visit)
{
    if (!map.bodyGrid.builtFor(map.mapTiles.get(), map.mapTileCount))
        map_index_detail::refreshTileGrids(map);
    map_index_detail::visit(part == &Tile::top ? map.topGrid : map.bodyGrid, map.mapTileCount, area, visit);
}

// visit(i) for each pick-up i, taken or not, that may meet `area`, ascending.
template <typename Visit>
void forEachBonusNear(Map& map, const GridArea& area, Visit&& visit)
{
    if (!map.bonusGrid.builtFor(map.bonuses.get(), map.bonusCount))
        map_index_detail::refreshBonusGrid(map);
    map_index_detail::visit(map.bonusGrid, map.bonusCount, area, visit);
}
