// What a tile does to an object that touches it: springs throw it up, deadly
// tiles kill it, turn markers reverse its walk, and for the ball the exit
// clears the stage and a teleport moves it elsewhere.
#pragma once

#include "common/map_format.h"
#include "play/play_state.h"

#include <cstdint>

// The reaction of tile `tileIndex` of the current map; an index outside the
// map's tiles does nothing.
void touchTile(PlayState& s, int32_t tileIndex, GameObject& obj);

// Whether touching a tile of this type can do anything at all, to anything;
// the cases of touchTile.
inline bool tileTypeReacts(int32_t type)
{
    return type == pomrel::TILE_SPRING || type == pomrel::TILE_DEADLY || type == pomrel::TILE_TURN ||
           type == pomrel::TILE_EXIT || type == pomrel::TILE_TELEPORT;
}
