/*
 * Seeds and draws from the game's generator, maps raw numbers into inclusive ranges, and tests
 * rectangles for overlap one axis at a time.
 */
#include "utilities.h"

#include "random_numbers.h"

#include <ctime>

void randomize() { seedRandom(uint32_t(std::time(nullptr))); }

namespace {

int32_t inRange(int32_t number, int32_t lo, int32_t hi)
{
    // The generator reaches 2^31-1; the game's ranges assume 0..32767.
    const int64_t r = number & 0x7FFF;
    // The span is computed in 64 bits, so lo = INT32_MIN with hi = INT32_MAX gives 2^32 without
    // overflow. hi = lo - 1 gives span 0 and returns lo. For example, lo 3, hi 5, r 32767: 32767 %
    // 3 = 1, so the result is 4.
    const int64_t span = int64_t(hi) - int64_t(lo) + 1;
    if (span == 0)
        return lo;
    return int32_t(int64_t(lo) + r % span);
}

} // namespace

int32_t randomRange(int32_t lo, int32_t hi) { return inRange(nextRandom(), lo, hi); }

int32_t randomRange(RandomState& state, int32_t lo, int32_t hi) { return inRange(nextRandom(state), lo, hi); }

bool isOne(int32_t value) { return value == 1; }

namespace {

// Edges are compared in 64 bits so that far-off positions cannot overflow.
bool spansOverlap(int64_t a, int64_t aw, int64_t b, int64_t bw)
{
    // The three cases are: b starts inside a, b ends inside a, or a lies wholly inside b. With a =
    // 0, aw = 10 and b = 10, the spans touch at 10 and count as overlapping.
    return (a <= b && b <= a + aw) || (a <= b + bw && b + bw <= a + aw) || (a >= b && a + aw <= b + bw);
}

} // namespace

bool rectsOverlap(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2, int32_t h2)
{
    return spansOverlap(x1, w1, x2, w2) && spansOverlap(y1, h1, y2, h2);
}
