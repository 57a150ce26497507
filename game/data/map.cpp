#include "data/map.h"

#include <cstring>

Map currentMap;

void Map::initMap()
{
    gravity = 0.4f;
    bonusCount = 0;
    timeLimit = 0;
    goldTotal = 0;
    mapTileCount = 0;
    startX = startY = 0;
    mapName[0] = timeText[0] = '\0';
    width = height = 0;
}

void Map::resetMap()
{
    mapTiles.reset();
    bonuses.reset();
    enemyRecords.clear();
    tileGrid.clear();
    bonusGrid.clear();
    // initMap empties the names by their first byte only; a fresh map has
    // nothing behind it either.
    std::memset(mapName, 0, sizeof mapName);
    std::memset(timeText, 0, sizeof timeText);
    tablesChanged();
    initMap();
}
