/*
 * Holds the global stage view; resetView frees its tileset entries, background and song, then
 * clears its draw grid and names.
 */
#include "data/map_view.h"

#include "data/tile_defs.h"
#include "platform/picture.h"

#include <cstring>

MapView currentMapView;

void MapView::resetView()
{
    destroyTileDefs(*this, false);
    if (background)
        destroyPicture(background);
    stageSong.freeSong();
    stageSong = Song{};
    drawGrid.clear();
    std::memset(songName, 0, sizeof songName);
    std::memset(tilesetName, 0, sizeof tilesetName);
}
