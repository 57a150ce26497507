#include "data/cell_grid.h"

namespace {

// A generous bound on the cells of one grid (16 MB of cell starts): the
// largest map the editor makes takes a sixteenth of it at the finest cells.
constexpr int64_t kMaxCells = int64_t(1) << 22;
// An item that would take more cells than this is visited by every query
// instead: a huge tile must not fill the whole grid.
constexpr int64_t kMaxCellsPerItem = 64;

} // namespace

void CellGrid::clear()
{
    columns = rows = 0;
    reach = GridArea{0, 0, -1, -1};
    cellStart.clear();
    cellItems.clear();
    everywhere.clear();
    all.clear();
    source = nullptr;
    sourceCount = -1;
}

void CellGrid::build(const std::vector<GridItem>& items, int64_t width, int64_t height, const void* table,
                     int32_t count)
{
    clear();
    source = table;
    sourceCount = count;
    cellShift = kMinCellShift;
    const auto cellsFor = [](int64_t pixels, int32_t shift) {
        return std::max<int64_t>(1, (std::max<int64_t>(pixels, 1) + (int64_t(1) << shift) - 1) >> shift);
    };
    while (cellsFor(width, cellShift) * cellsFor(height, cellShift) > kMaxCells)
        ++cellShift;
    columns = cellsFor(width, cellShift);
    rows = cellsFor(height, cellShift);

    all.reserve(items.size());
    for (const GridItem& item : items) {
        all.push_back(entryOf(item));
        reach = all.size() == 1 ? item.area : unionOf(reach, item.area);
    }

    // Two passes: count each cell's items, then place them. Items come in
    // ascending number, so every cell's list comes out ascending too.
    const auto spread = [this](const GridArea& a, auto&& eachCell) {
        const int32_t c0 = column(a.x0), c1 = column(a.x1);
        const int32_t r0 = row(a.y0), r1 = row(a.y1);
        if (int64_t(c1 - c0 + 1) * (r1 - r0 + 1) > kMaxCellsPerItem)
            return false;
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c)
                eachCell(std::size_t(r * columns + c));
        return true;
    };
    cellStart.assign(std::size_t(columns * rows) + 1, 0);
    for (const GridItem& item : items) {
        if (!spread(item.area, [this](std::size_t cell) { ++cellStart[cell + 1]; }))
            everywhere.push_back(entryOf(item));
    }
    int64_t total = 0;
    for (std::size_t i = 1; i < cellStart.size(); ++i) {
        total += cellStart[i];
        // More placements than a number can count: every query walks all.
        if (total > INT32_MAX) {
            cellStart.clear();
            everywhere.clear();
            columns = rows = 0;
            return;
        }
        cellStart[i] = int32_t(total);
    }
    cellItems.resize(std::size_t(cellStart.back()));
    std::vector<int32_t> filled(cellStart.begin(), cellStart.end() - 1);
    for (const GridItem& item : items)
        spread(item.area, [&](std::size_t cell) { cellItems[std::size_t(filled[cell]++)] = entryOf(item); });
}
