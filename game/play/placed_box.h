// A box of a moving object placed at the object's position, in world pixels:
// the rectangle that every contact test compares.
#pragma once

#include "data/box.h"
#include "platform/utilities.h"
#include "play/float_to_int.h"
#include "play/game_object.h"

#include <cstdint>

struct PlacedBox {
    int32_t x, y, w, h;
};

// The sums are truncated toward zero, so an object at x 10.9 tests from 10.
inline PlacedBox placedBox(const Box& box, const GameObject& obj)
{
    return {truncateToInt(float(box.x) + obj.x), truncateToInt(float(box.y) + obj.y), box.w, box.h};
}

// As rectsOverlap; boxes of no negative size (every box of play) are
// compared here as closed spans, which gives the same answer without a call.
inline bool overlaps(const PlacedBox& a, const PlacedBox& b)
{
    if ((a.w | a.h | b.w | b.h) < 0)
        return rectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
    return int64_t(a.x) <= int64_t(b.x) + b.w && int64_t(b.x) <= int64_t(a.x) + a.w &&
           int64_t(a.y) <= int64_t(b.y) + b.h && int64_t(b.y) <= int64_t(a.y) + a.h;
}
