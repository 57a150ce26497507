// What a tile does to an object that touches it: springs throw it up, deadly
// tiles kill it, turn markers reverse its walk, and for the ball the exit
// clears the stage and a teleport moves it elsewhere.
#pragma once

#include "play/game_object.h"

#include <cstdint>

// The reaction of tile `tileIndex` of the current map; an index outside the
// map's tiles does nothing.
void touchTile(int32_t tileIndex, GameObject& obj);
