// A grid of square cells over a stretch of the world, each cell holding the
// numbers of the items whose area reaches into it, so that a query for a
// small area looks at a handful of items instead of all of them.
//
// Areas are closed pixel spans in 64 bits: an item from x to x + w takes
// [x, x + w], since touching edges count as meeting. Positions outside the
// covered stretch are held to its border cells; holding is monotone, so two
// areas that meet still share a cell and nothing is missed, wherever an item
// or a query lies.
#pragma once

#include "platform/large_pages.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

struct GridArea {
    int64_t x0, y0, x1, y1;
};

// The closed area of a rectangle given by a corner and a signed size.
inline GridArea areaOf(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const int64_t xEnd = int64_t(x) + w;
    const int64_t yEnd = int64_t(y) + h;
    return {std::min<int64_t>(x, xEnd), std::min<int64_t>(y, yEnd), std::max<int64_t>(x, xEnd),
            std::max<int64_t>(y, yEnd)};
}

inline GridArea unionOf(const GridArea& a, const GridArea& b)
{
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Whether the closed area of a rectangle is the span its corner and size
// give, so that two such areas meet exactly when the rectangles overlap:
// a size below 0 or an end beyond 32 bits is not.
inline bool areaIsExact(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return w >= 0 && h >= 0 && int64_t(x) + w <= INT32_MAX && int64_t(y) + h <= INT32_MAX;
}

struct GridItem {
    int32_t number;
    GridArea area;
    // Whatever the owner wants to know of the item without looking it up;
    // a query can keep only the items that share a bit with its mask.
    uint32_t tag = 1;
};

class CellGrid {
public:
    // An item as a cell holds it: its number and its area, held to 32 bits
    // (holding keeps every meeting, so the test only ever lets more through).
    struct Entry {
        int32_t number;
        uint32_t tag;
        int32_t x0, y0, x1, y1;
    };

    // Covers [0, width) x [0, height) pixels with cells of at least
    // kMinCellPixels, coarser where that would make too many cells. Items
    // must come in ascending number. `tableVersion` is the version of the
    // table the items were taken from (see builtFor).
    void build(const std::vector<GridItem>& items, int64_t width, int64_t height, uint64_t tableVersion);
    void clear();
    // Whether the grid was built from this version of its table; its owner
    // gives the table a new version at every change, which then needs a new build.
    bool builtFor(uint64_t tableVersion) const { return built && version == tableVersion; }

    // Calls visit(entry), or visit(number), once for every item whose
    // tag shares a bit with `mask` and whose area, held to 32 bits, meets
    // `area`, in ascending number. Holding only lets more through: the caller
    // tests each item itself unless both areas are exact. Items are visited
    // as they were at build time. At most one item of a number may share a
    // bit with the mask.
    template <typename Visit>
    void forEachNear(const GridArea& area, uint32_t mask, Visit&& visit) const;
    template <typename Visit>
    void forEachNear(const GridArea& area, Visit&& visit) const
    {
        forEachNear(area, ~uint32_t(0), visit);
    }

    // What a query of a small area found, and the corners at which an area
    // of the same size finds the same: an object that moves a pixel at a
    // time asks the same again and again, and the answer kept with the
    // object spares reading the grid, which lies far away and is seldom
    // cached. It holds for the version of the table that it was answered
    // from; a grid of another version answers afresh.
    struct KeptAnswer {
        static constexpr int32_t kMaxMet = 3;
        uint64_t tableVersion = 0;
        bool held = false;
        uint32_t mask = 0;
        int32_t width = 0, height = 0;
        int32_t x0Low = 1, x0High = 0, y0Low = 1, y0High = 0;
        int32_t count = 0;
        std::array<Entry, kMaxMet> met{};
    };
    // As forEachNear, answered from `kept` where it holds and kept in it
    // where the grid can tell how far the answer holds.
    template <typename Visit>
    void forEachNear(const GridArea& area, uint32_t mask, KeptAnswer& kept, Visit&& visit) const;

    // Four 16-pixel tiles across: an object's probe mostly stays in one
    // cell, and the cell starts of the largest map fit in a fast cache.
    static constexpr int32_t kMinCellShift = 6;
    static constexpr int64_t kMinCellPixels = int64_t(1) << kMinCellShift;

private:
    int32_t column(int64_t x) const { return int32_t(std::clamp<int64_t>(x >> cellShift, 0, columns - 1)); }
    int32_t row(int64_t y) const { return int32_t(std::clamp<int64_t>(y >> cellShift, 0, rows - 1)); }

    // The items a query found, on the stack while they are few.
    class MetItems {
    public:
        void push(const Entry* e)
        {
            if (spill.empty() && count < kFixed) {
                fixed[std::size_t(count++)] = e;
                return;
            }
            if (spill.empty())
                spill.assign(fixed.begin(), fixed.begin() + count);
            spill.push_back(e);
        }
        const Entry** begin() { return spill.empty() ? fixed.data() : spill.data(); }
        const Entry** end() { return spill.empty() ? fixed.data() + count : spill.data() + spill.size(); }

    private:
        static constexpr int32_t kFixed = 64;
        std::array<const Entry*, kFixed> fixed;
        int32_t count = 0;
        std::vector<const Entry*> spill;
    };

    // Fills `kept` for the query, or tells that it cannot.
    bool remember(const GridArea& area, uint32_t mask, KeptAnswer& kept) const;

    bool built = false;
    uint64_t version = 0;
    int32_t cellShift = kMinCellShift;
    int64_t columns = 0;
    int64_t rows = 0;
    static int32_t held(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
    static Entry entryOf(const GridItem& item)
    {
        return {item.number, item.tag, held(item.area.x0), held(item.area.y0), held(item.area.x1), held(item.area.y1)};
    }

    // Cell c holds cellItems[cellStart[c] .. cellStart[c + 1]), ascending.
    std::vector<int32_t, LargePageAllocator<int32_t>> cellStart;
    std::vector<Entry, LargePageAllocator<Entry>> cellItems;
    // Items that would fill too many cells: every query visits them.
    std::vector<Entry> everywhere;
    // The area that all the items together take.
    GridArea reach{0, 0, -1, -1};
    // Every item, for queries that meet most of the grid.
    std::vector<Entry> all;
};

template <typename Visit>
void CellGrid::forEachNear(const GridArea& area, uint32_t mask, Visit&& visit) const
{
    const auto call = [&](const Entry& e) {
        if constexpr (std::is_invocable_v<Visit, const Entry&>)
            visit(e);
        else
            visit(e.number);
    };
    const Entry q{0, 0, held(area.x0), held(area.y0), held(area.x1), held(area.y1)};
    // Looking at the area and tag kept in the cell spares a look at the item itself.
    const auto meets = [&](const Entry& e) {
        return (e.tag & mask) != 0 && e.x0 <= q.x1 && q.x0 <= e.x1 && e.y0 <= q.y1 && q.y0 <= e.y1;
    };
    const auto visitAll = [&] {
        for (const Entry& e : all)
            if (meets(e))
                call(e);
    };
    if (columns == 0)
        return visitAll();
    // Beyond everything (an enemy fallen out of the map): nothing to meet.
    if (area.x1 < reach.x0 || area.x0 > reach.x1 || area.y1 < reach.y0 || area.y0 > reach.y1)
        return;
    const int32_t c0 = column(area.x0), c1 = column(area.x1);
    const int32_t r0 = row(area.y0), r1 = row(area.y1);
    const int64_t cells = int64_t(c1 - c0 + 1) * (r1 - r0 + 1);
    // A query that meets most of the grid walks everything: it is as cheap.
    if (cells * 4 > columns * rows)
        return visitAll();

    // The cells of one row lie side by side in cellItems.
    const auto rowBegin = [&](int32_t r) { return cellItems.data() + cellStart[std::size_t(r * columns + c0)]; };
    const auto rowEnd = [&](int32_t r) { return cellItems.data() + cellStart[std::size_t(r * columns + c1) + 1]; };
    std::size_t listed = everywhere.size();
    for (int32_t r = r0; r <= r1; ++r)
        listed += std::size_t(rowEnd(r) - rowBegin(r));
    if (listed >= all.size())
        return visitAll();

    // One cell's list is ascending and holds each item once.
    if (cells == 1 && everywhere.empty()) {
        for (const Entry *p = rowBegin(r0), *end = rowEnd(r0); p != end; ++p)
            if (meets(*p))
                call(*p);
        return;
    }
    // Few of the listed items meet a small query: they are kept, put in
    // order and each visited once, which costs far less than merging the
    // lists of the cells whole.
    MetItems met;
    for (int32_t r = r0; r <= r1; ++r)
        for (const Entry *p = rowBegin(r), *end = rowEnd(r); p != end; ++p)
            if (meets(*p))
                met.push(p);
    for (const Entry& e : everywhere)
        if (meets(e))
            met.push(&e);
    const auto byNumber = [](const Entry* a, const Entry* b) { return a->number < b->number; };
    const auto sameNumber = [](const Entry* a, const Entry* b) { return a->number == b->number; };
    std::sort(met.begin(), met.end(), byNumber);
    const Entry** const last = std::unique(met.begin(), met.end(), sameNumber);
    for (const Entry** e = met.begin(); e != last; ++e)
        call(**e);
}

template <typename Visit>
void CellGrid::forEachNear(const GridArea& area, uint32_t mask, KeptAnswer& kept, Visit&& visit) const
{
    const auto call = [&](const KeptAnswer& m) {
        for (int32_t i = 0; i < m.count; ++i) {
            if constexpr (std::is_invocable_v<Visit, const Entry&>)
                visit(m.met[std::size_t(i)]);
            else
                visit(m.met[std::size_t(i)].number);
        }
    };
    if (kept.held && kept.tableVersion == version && built && kept.mask == mask && kept.width == area.x1 - area.x0 &&
        kept.height == area.y1 - area.y0 && kept.x0Low <= area.x0 && area.x0 <= kept.x0High && kept.y0Low <= area.y0 &&
        area.y0 <= kept.y0High)
        return call(kept);
    // The visit may probe again with the same answer: it goes over a copy.
    KeptAnswer fresh;
    if (!remember(area, mask, fresh))
        return forEachNear(area, mask, visit);
    kept = fresh;
    call(fresh);
}
