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
    built = false;
    version = 0;
    columns = rows = 0;
    reach = GridArea{0, 0, -1, -1};
    cellStart.clear();
    cellItems.clear();
    everywhere.clear();
    all.clear();
}

void CellGrid::build(const std::vector<GridItem>& items, int64_t width, int64_t height, uint64_t tableVersion)
{
    clear();
    built = true;
    version = tableVersion;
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

bool CellGrid::remember(const GridArea& area, uint32_t mask, KeptAnswer& kept) const
{
    const auto in32 = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (columns == 0 || !in32(area.x0) || !in32(area.x1) || !in32(area.y0) || !in32(area.y1) || area.x1 < area.x0 ||
        area.y1 < area.y0)
        return false;
    if (area.x1 < reach.x0 || area.x0 > reach.x1 || area.y1 < reach.y0 || area.y0 > reach.y1)
        return false;
    const int32_t c0 = column(area.x0), c1 = column(area.x1);
    const int32_t r0 = row(area.y0), r1 = row(area.y1);
    if (int64_t(c1 - c0 + 1) * (r1 - r0 + 1) * 4 > columns * rows)
        return false;

    // Whichever way forEachNear goes, it finds the items that meet the area
    // among those listed in its cells, in ascending number. The corners that
    // keep the same cells and stay within reach, narrowed by every listed
    // item of the mask so that it meets or misses as it does now, find the same.
    const int64_t width = area.x1 - area.x0, height = area.y1 - area.y0;
    const auto corner = [this](int64_t c) { return c << cellShift; };
    int64_t xLow = std::max({corner(c0), corner(c1) - width, reach.x0 - width});
    int64_t xHigh = std::min({corner(c0 + 1) - 1, corner(c1 + 1) - 1 - width, reach.x1});
    int64_t yLow = std::max({corner(r0), corner(r1) - height, reach.y0 - height});
    int64_t yHigh = std::min({corner(r0 + 1) - 1, corner(r1 + 1) - 1 - height, reach.y1});
    // Along one axis: the starts, within [low, high], of a span of `size`
    // that meets [e0, e1] exactly when the span from q0 does.
    const auto narrow = [](int64_t e0, int64_t e1, int64_t q0, int64_t size, int64_t& low, int64_t& high) {
        if (e0 > q0 + size) {
            high = std::min(high, e0 - size - 1);
        } else if (q0 > e1) {
            low = std::max(low, e1 + 1);
        } else {
            low = std::max(low, e0 - size);
            high = std::min(high, e1);
        }
    };
    kept.count = 0;
    const auto look = [&](const Entry& e) {
        if ((e.tag & mask) == 0)
            return true;
        const bool xMeets = e.x0 <= area.x1 && area.x0 <= e.x1;
        const bool yMeets = e.y0 <= area.y1 && area.y0 <= e.y1;
        // A miss along one axis holds wherever that axis still misses.
        if (!xMeets || !yMeets) {
            if (!xMeets)
                narrow(e.x0, e.x1, area.x0, width, xLow, xHigh);
            else
                narrow(e.y0, e.y1, area.y0, height, yLow, yHigh);
            return true;
        }
        narrow(e.x0, e.x1, area.x0, width, xLow, xHigh);
        narrow(e.y0, e.y1, area.y0, height, yLow, yHigh);
        const auto metEnd = kept.met.begin() + kept.count;
        if (std::any_of(kept.met.begin(), metEnd, [&](const Entry& m) { return m.number == e.number; }))
            return true;
        if (kept.count == KeptAnswer::kMaxMet)
            return false;
        kept.met[std::size_t(kept.count++)] = e;
        return true;
    };
    for (int32_t r = r0; r <= r1; ++r) {
        const std::size_t first = std::size_t(r * columns + c0), last = std::size_t(r * columns + c1);
        for (const Entry *p = cellItems.data() + cellStart[first], *end = cellItems.data() + cellStart[last + 1];
             p != end; ++p)
            if (!look(*p))
                return false;
    }
    for (const Entry& e : everywhere)
        if (!look(e))
            return false;
    if (area.x0 < xLow || area.x0 > xHigh || area.y0 < yLow || area.y0 > yHigh)
        return false;
    std::sort(kept.met.begin(), kept.met.begin() + kept.count,
              [](const Entry& a, const Entry& b) { return a.number < b.number; });
    kept.tableVersion = version;
    kept.held = true;
    kept.mask = mask;
    kept.width = int32_t(width);
    kept.height = int32_t(height);
    kept.x0Low = int32_t(xLow);
    kept.x0High = int32_t(xHigh);
    kept.y0Low = int32_t(yLow);
    kept.y0High = int32_t(yHigh);
    return true;
}
