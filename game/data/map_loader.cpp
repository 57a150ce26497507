#include "common/encoding.h"
#include "common/map_format.h"
#include "data/map.h"
#include "data/map_background.h"
#include "data/map_index.h"
#include "data/map_refusal.h"
#include "data/map_units.h"
#include "data/map_view.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/video.h"
#include "resources/game_graphics.h"

#include <set>
#include <string>

namespace {

using pomrel::MapFile;
using pomrel::TileRecord;

// The editor makes maps of at most kMaxMapSide cells a side; a larger one
// would only ask for a background strip of hundreds of megabytes. A size
// below 1 leaves no background to draw.
bool sizeFits(const MapFile& m)
{
    return m.width >= 1 && m.width <= pomrel::kMaxMapSide && m.height >= 1 && m.height <= pomrel::kMaxMapSide;
}

void log(const std::string& text) { logger.writeLog(text.c_str()); }

void loadBackground(MapView& view, const std::string& backgroundName, int32_t widthCells, pomrel::PixelBudget& budget)
{
    if (view.background)
        destroy_bitmap(view.background);
    log("Loading background: " + backgroundName);
    BITMAP* picture = loadPicture("BITMAP\\BG\\" + backgroundName, budget);
    if (!picture)
        log("Couldn't load BACKGROUND!");
    view.background = buildBackgroundStrip(picture, widthCells);
    if (!view.background)
        log("Couldn't create BACKGROUND!");
    if (picture)
        destroy_bitmap(picture);
}

// The tileset entry a tile shows, or null when its image lies outside the
// loaded tileset (or none is loaded).
TileDef* tileDefFor(MapView& view, int32_t image)
{
    if (!view.tileDefs || image < 0 || image >= view.tileDefCount)
        return nullptr;
    return &view.tileDefs[image];
}

// A stage whose tileset failed to load would otherwise log one line for each
// of its few hundred tiles: each missing entry is named once, at its first tile.
void placeTile(Map& map, MapView& view, int32_t index, const TileRecord& r, std::set<int32_t>& missingEntries)
{
    Tile& tile = map.mapTiles[index];
    tile.type = r.type;
    tile.flag1 = float(r.flag1);
    tile.flag2 = float(r.flag2);
    tile.flag3 = float(r.flag3);
    tile.image = r.image;

    TileDef* def = tileDefFor(view, r.image);
    if (!def && missingEntries.insert(r.image).second)
        log("Tile " + std::to_string(index) + " has no tileset entry " + std::to_string(r.image));
    // A tile without its entry keeps one cell's size so that its boxes stay
    // sensible; it shows no picture.
    const int32_t w = def ? def->width : kCellPixels;
    const int32_t h = def ? def->height : kCellPixels;
    const int32_t x = cellToPixel(r.x);
    const int32_t y = cellToPixel(r.y);
    const bool solid = r.obstruction == 1;
    tile.body = Box{x, wrapped(int64_t(y) + 1), w, wrapped(int64_t(h) - 1), solid};
    tile.top = Box{x, y, w, 1, solid};

    AnimationList* anims = def && def->anims && def->anims->loaded ? def->anims.get() : &defaultAnim;
    setAnim(tile.anim, anims, def ? def->bitmap : nullptr, virtualScreen, w, h);
}

// A pick-up is taken in the height of its sheet; one whose sheet did not
// load is taken on touching its cell.
int32_t pickUpHeight(const BITMAP* sheet) { return sheet ? sheet->h : kCellPixels; }

void placeBonus(Map& map, Bonus& bonus, const TileRecord& r)
{
    bonus.x = wrapped(int64_t(cellToPixel(r.x)) + 4);
    bonus.y = wrapped(int64_t(cellToPixel(r.y)) - 14);
    bonus.isCup = r.bonus - 1;
    bonus.alive = true;
    if (r.bonus == pomrel::BONUS_GOLD) {
        bonus.height = pickUpHeight(gold2Bitmap);
        setAnim(bonus.anim, &goldAnim, gold2Bitmap, virtualScreen, 16, 16);
        ++map.goldTotal;
    } else {
        bonus.height = pickUpHeight(cup2Bitmap);
        setAnim(bonus.anim, &cupAnim, cup2Bitmap, virtualScreen, 11, 16);
    }
}

void applyMap(Map& map, MapView& view, const MapFile& m)
{
    storeText(map.mapName, m.mapName);
    storeText(view.songName, m.songName);
    // A song still playing goes on (a stage that follows with the same song).
    if (!view.stageSong.playing)
        view.stageSong.loadSong((std::string("MUSIC\\") + view.songName).c_str());

    storeText(view.tilesetName, m.tilesetName);
    char backgroundName[80];
    storeText(backgroundName, m.backgroundName);
    // The tileset's pictures and the background share one budget.
    StagePictures pictures;
    loadTileDefs(view.tilesetName, pictures);

    map.width = m.width;
    map.height = m.height;
    map.startX = m.startX;
    map.startY = m.startY;
    loadBackground(view, backgroundName, map.width, pictures.budget());
    map.timeLimit = timeLimitFor(m.timerChoice);

    map.mapTileCount = int32_t(m.tiles.size());
    map.mapTiles = std::make_unique<Tile[]>(m.tiles.size());
    // Sized by the tiles that carry one, not by the stored count, which
    // nothing guarantees.
    map.bonusCount = pomrel::countBonuses(m.tiles);
    map.bonuses.reset(map.bonusCount > 0 ? new Bonus[std::size_t(map.bonusCount)] : nullptr);
    map.goldTotal = 0;
    int32_t nextBonus = 0;
    std::set<int32_t> missingEntries;
    for (int32_t i = 0; i < map.mapTileCount; ++i) {
        const TileRecord& r = m.tiles[std::size_t(i)];
        placeTile(map, view, i, r, missingEntries);
        if (r.bonus > 0)
            placeBonus(map, map.bonuses[nextBonus++], r);
    }

    map.enemyRecords = m.enemies;
    indexMap(map);
}

} // namespace

bool loadMap(const char* fileName)
{
    const std::string name = fileName;
    log("Loading Map: " + name);
    logger.indentMore();

    const auto bytes = readGameFile("DATA\\" + name, pomrel::kMaxMapFileBytes);
    if (!bytes) {
        refuseMapFile(name, false);
        return false;
    }
    // The whole file is read and checked before anything of the loaded map
    // changes, so a damaged file is refused like one with a wrong magic.
    const pomrel::MapParse parsed = pomrel::parseMapFile(*bytes, pomrel::MagicCheck::anyCase);
    if (parsed.status != pomrel::ParseStatus::ok || !sizeFits(parsed.map)) {
        refuseMapFile(name, true);
        return false;
    }

    applyMap(currentMap, currentMapView, parsed.map);
    log("Map Loaded Successfully!");
    logger.indentLess();
    return true;
}
