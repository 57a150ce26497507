// The stage in memory: one global map with its tile definitions, placed
// tiles, gold and cups, and the enemy records, filled from a map file and the
// tileset that it names.
#pragma once

#include "common/map_format.h"
#include "data/anim_groups.h"
#include "data/cell_grid.h"
#include "data/map_items.h"
#include "resources/animation.h"
#include "resources/sound.h"

#include <allegro.h>

#include <cstdint>
#include <memory>
#include <vector>

// One entry of the tileset: the picture strip of its cells and how they play.
struct TileDef {
    // Null when the picture did not load: its tiles are then not drawn.
    BITMAP* bitmap = nullptr;
    // `loaded` tells whether the entry's own animation file was read.
    AnimationList anims;
    int32_t width = 0;
    int32_t height = 0;
};

class Map {
public:
    Map() { initMap(); }
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Back to the state before any map was loaded, with the tables, the
    // tileset pictures, the background and the song freed, and no log line.
    void resetMap();

    bool freeLook;
    Song stageSong;
    bool lockY;
    bool lockX;
    float gravity;
    std::unique_ptr<Tile[]> mapTiles;
    std::unique_ptr<TileDef[]> tileDefs;
    int32_t bonusCount;
    // Null when bonusCount is 0.
    std::unique_ptr<Bonus[]> bonuses;
    // Seconds on the stage clock.
    int32_t timeLimit;
    // Gold pieces on the map.
    int32_t goldTotal;
    int32_t mapTileCount;
    int32_t tileDefCount;
    int32_t camX;
    int32_t camY;
    // Ball start in world pixels.
    int32_t startX;
    int32_t startY;
    char mapName[40];
    char songName[40];
    char tilesetName[40];
    // The clear time shown with demos.
    char timeText[20];
    // In cells.
    int32_t width;
    int32_t height;
    // 16 * width x 240 pixels: the picture repeated along the whole map.
    BITMAP* background;
    // Where the solid tiles' bodies and tops and the pick-ups lie, so that a
    // contact test looks only at those near it (data/map_index.h keeps them
    // current).
    CellGrid tileGrid;
    CellGrid bonusGrid;
    // From a stage start until the map changes (play/map_anims.h): the tile
    // and pick-up players stepped as groups, and the tiles by where they are
    // drawn.
    AnimGroups tileAnims;
    AnimGroups bonusAnims;
    CellGrid drawGrid;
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

// Reads "DATA\" + fileName into currentMap. False, with a message box, when
// the file cannot be opened or is not a valid map; then nothing has changed.
bool loadMap(const char* fileName);
// Reads "DATA\" + tilesetName into the map's tile definitions. False, with a
// message box, when the file cannot be opened or read; then the definitions
// held before stay.
bool loadTileDefs(const char* tilesetName);
// Copies the title of "DATA\" + fileName into destination (at least 80
// bytes) and returns destination; on failure it is returned unchanged.
char* readMapHeader(const char* fileName, char* destination);
// Frees the map's tables, the game bitmaps, the map background and the
// global animation lists; play's freeStage (play/stage_enemies.h) calls it
// after freeing the enemies it built.
void freeMap();
