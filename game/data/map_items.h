// What a map places: the tiles, with their boxes and animations, and the gold
// pieces and cups. Plain numbers only; the pictures are bound to the
// animations by index (resources/anim_player.h). A stage start copies the
// players and whether each pick-up is there into the state of play, which
// changes them; the map keeps them as placed.
#pragma once

#include "data/box.h"
#include "resources/anim_player.h"

#include <cstdint>

// A placed tile. Its boxes are in world pixels.
struct Tile {
    AnimPlayer anim;
    Box body;
    Box top;
    int32_t image = 0;
    int32_t type = 0;
    float flag1 = 0;
    float flag2 = 0;
    float flag3 = 0;
};

// A gold piece or a cup.
struct Bonus {
    AnimPlayer anim;
    // The height of its picture, in which it is taken (its width is 16).
    int32_t height = 16;
    int32_t x = 0;
    int32_t y = 0;
    // 0 gold, anything else a cup.
    int32_t isCup = 0;
    // Not yet taken.
    bool alive = false;
};
