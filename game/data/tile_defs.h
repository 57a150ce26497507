// Releasing the tile definitions that a tileset load made.
#pragma once

#include "data/map.h"

// Destroys each entry's picture and animation list, then the table. With
// logEach, one log line per entry (as shutdown reports them).
void destroyTileDefs(Map& map, bool logEach);
