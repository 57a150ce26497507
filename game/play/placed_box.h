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

inline bool overlaps(const PlacedBox& a, const PlacedBox& b)
{
    return rectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}
