#include "data/map.h"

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
