// The stage in memory as play sees it: one global map with its placed
// tiles, gold and cups, the grids that find them by place, the enemy records,
// the gravity and the sizes, filled from a map file and the tileset that it
// names. What only drawing and sound need of the stage (the pictures, the
// background, the song, where tiles are drawn) is its view, data/map_view.h.
#pragma once

#include "common/map_format.h"
#include "data/cell_grid.h"
#include "data/map_items.h"

#include <cstdint>
#include <memory>
#include <vector>

class Map {
public:
    Map() { initMap(); }
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Back to the state before any map was loaded, with the tables freed,
    // and no log line.
    void resetMap();

    float gravity;
    std::unique_ptr<Tile[]> mapTiles;
    int32_t bonusCount;
    // Null when bonusCount is 0.
    std::unique_ptr<Bonus[]> bonuses;
    // Seconds on the stage clock.
    int32_t timeLimit;
    // Gold pieces on the map.
    int32_t goldTotal;
    int32_t mapTileCount;
    // Ball start in world pixels.
    int32_t startX;
    int32_t startY;
    char mapName[40];
    // The clear time shown with demos.
    char timeText[20];
    // In cells.
    int32_t width;
    int32_t height;
    // Where the solid tiles' bodies and tops and the pick-ups lie, so that a
    // contact test looks only at those near it (data/map_index.h keeps them
    // current).
    CellGrid tileGrid;
    CellGrid bonusGrid;
    // Of the tile and pick-up tables: taken anew at every change of them, so
    // that the grids and the answers kept from them know when they are stale.
    // It only ever grows, also across maps.
    uint64_t tableVersion = 0;
    void tablesChanged() { ++tableVersion; }
    // The enemies as the map file places them; a stage start builds play's
    // moving enemies from them (play/stage_enemies.h).
    std::vector<pomrel::EnemyRecord> enemyRecords;

private:
    // The state before any map is loaded: gravity 0.4, no arrays, no names.
    void initMap();
};

extern Map currentMap;

// Reads "DATA\" + fileName into currentMap and its view. False, with a
// message box, when the file cannot be opened or is not a valid map; then
// nothing has changed.
bool loadMap(const char* fileName);
// Copies the title of "DATA\" + fileName into destination (at least 80
// bytes) and returns destination; on failure it is returned unchanged.
char* readMapHeader(const char* fileName, char* destination);
// Frees the map's tables and view, the game bitmaps and the global animation
// lists; play's freeStage (play/stage_enemies.h) calls it after freeing the
// enemies it built.
void freeMap();
