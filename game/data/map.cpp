#include "data/map.h"
#include "data/tile_defs.h"
#include "platform/picture.h"

#include <cstring>

Map currentMap;

void Map::initMap()
{
    freeLook = false;
    lockY = false;
    lockX = false;
    gravity = 0.4f;
    bonusCount = 0;
    timeLimit = 0;
    goldTotal = 0;
    mapTileCount = 0;
    tileDefCount = 0;
    camX = camY = 0;
    startX = startY = 0;
    mapName[0] = songName[0] = tilesetName[0] = timeText[0] = '\0';
    width = height = 0;
    background = nullptr;
}

void Map::resetMap()
{
    destroyTileDefs(*this, false);
    mapTiles.reset();
    bonuses.reset();
    enemyRecords.clear();
    if (background)
        destroyPicture(background);
    stageSong.freeSong();
    stageSong = Song{};
    tileGrid.clear();
    bonusGrid.clear();
    drawGrid.clear();
    tileAnims.clear();
    bonusAnims.clear();
    // initMap empties the names by their first byte only; a fresh map has
    // nothing behind it either.
    std::memset(mapName, 0, sizeof mapName);
    std::memset(songName, 0, sizeof songName);
    std::memset(tilesetName, 0, sizeof tilesetName);
    std::memset(timeText, 0, sizeof timeText);
    tablesChanged();
    initMap();
}
