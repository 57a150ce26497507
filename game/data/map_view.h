// What drawing and sound need of the stage in memory, beside the map that
// play reads (data/map.h): the tileset's pictures and animations, the
// background strip, the stage song and the tiles by where they are drawn.
// Nothing that a play step reads or changes is here.
#pragma once

#include "data/cell_grid.h"
#include "resources/animation.h"
#include "resources/sound.h"

#include <allegro.h>

#include "common/picture_budget.h"

#include <cstdint>
#include <memory>

// One entry of the tileset: the picture strip of its cells and how they play.
struct TileDef {
    // Null when the picture did not load: its tiles are then not drawn.
    BITMAP* bitmap = nullptr;
    // Null when the entry names no animation file; else its list, which the
    // entries naming one file share. `loaded` tells whether the file was read.
    std::shared_ptr<AnimationList> anims;
    int32_t width = 0;
    int32_t height = 0;
};

class MapView {
public:
    MapView() = default;
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // Back to the state before any map was loaded, with the tileset
    // pictures, the background and the song freed, and no log line.
    void resetView();

    Song stageSong;
    std::unique_ptr<TileDef[]> tileDefs;
    int32_t tileDefCount = 0;
    char songName[40] = {};
    char tilesetName[40] = {};
    // 16 * width x 240 pixels: the picture repeated along the whole map.
    BITMAP* background = nullptr;
    // The map's tiles by the area their animation cells cover, for the
    // version of the map's tables given (play/map_anims.h).
    CellGrid drawGrid;
};

extern MapView currentMapView;

// The pictures one stage load decodes, with the pixel budget they share: the
// tileset's and the background's.
using StagePictures = pomrel::PicturesOfOneLoad<BITMAP*>;

// Reads "DATA\" + tilesetName into the view's tile definitions, the pictures
// taken from `pictures`. False, with a message box, when the file cannot be
// opened or read; then the definitions held before stay.
bool loadTileDefs(const char* tilesetName, StagePictures& pictures);
// The same as a load of its own.
bool loadTileDefs(const char* tilesetName);
