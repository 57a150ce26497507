// Small helpers that many parts of the game share.
#pragma once

#include <cstdint>

// Seeds the game's generator (platform/random_numbers.h) from the current
// time in seconds.
void randomize();
// lo + r % (hi - lo + 1) with r in 0..32767. For visual effects only.
int32_t randomRange(int32_t lo, int32_t hi);
// The same from a generator of its own.
struct RandomState;
int32_t randomRange(RandomState& state, int32_t lo, int32_t hi);
// Flags stored as numbers count as set only when they are exactly 1.
bool isOne(int32_t value);
// Rectangles span x..x+w and y..y+h with both ends included, so rectangles
// that only touch overlap.
bool rectsOverlap(int32_t x1, int32_t y1, int32_t w1, int32_t h1, int32_t x2, int32_t y2, int32_t w2, int32_t h2);
