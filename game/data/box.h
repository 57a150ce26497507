// A collision rectangle: relative to its object in a GameObject, in world
// pixels in a map tile.
#pragma once

#include <cstdint>

struct Box {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    // In a tile: the tile is solid.
    bool enabled = true;
};
