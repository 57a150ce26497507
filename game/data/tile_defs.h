// Releasing the tile definitions that a tileset load made.
#pragma once

#include "data/map_view.h"

// Destroys each entry's picture and animation list, then the table. With
// logEach, one log line per entry (as shutdown reports them).
void destroyTileDefs(MapView& view, bool logEach);
