// The contact test of play answers as rectsOverlap does for every pair of
// boxes, including sizes below 0 and ends beyond 32 bits.
#include "play/placed_box.h"

#include <gtest/gtest.h>

#include <random>

TEST(PlacedBox, OverlapsAnswersAsRectsOverlap)
{
    std::mt19937 random(7);
    const auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    // Near each other, of sizes around 0, and now and then anywhere at all.
    const auto box = [&](int32_t round) {
        if (round % 7 == 0)
            return PlacedBox{pick(INT32_MIN, INT32_MAX), pick(INT32_MIN, INT32_MAX), pick(INT32_MIN, INT32_MAX),
                             pick(INT32_MIN, INT32_MAX)};
        return PlacedBox{pick(-40, 40), pick(-40, 40), pick(-6, 30), pick(-6, 30)};
    };
    for (int32_t round = 0; round < 200000; ++round) {
        const PlacedBox a = box(round), b = box(round / 2);
        ASSERT_EQ(overlaps(a, b), rectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h))
            << a.x << "," << a.y << " " << a.w << "x" << a.h << " vs " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    }
}
