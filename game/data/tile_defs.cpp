#include "data/tile_defs.h"
#include "platform/picture.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "common/picture_budget.h"
#include "common/tileset_format.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/message_box.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// A file is known by where it lies, whatever the spelling of its name.
std::string fileKey(const char* name) { return pomrel::resolveInside(name).value_or(name); }

// Entries that name one file share its picture, decoded once.
BITMAP* sharedPicture(StagePictures& pictures, const char* name)
{
    return pictures.get(fileKey(name), [name](pomrel::PixelBudget& budget) { return loadPicture(name, budget); });
}

// Entries that name one animation file share its list, read once: a tileset
// of a few kilobytes can name a large file hundreds of times.
std::shared_ptr<AnimationList> sharedAnimation(std::map<std::string, std::shared_ptr<AnimationList>>& read,
                                               const char* name)
{
    std::shared_ptr<AnimationList>& list = read[fileKey(name)];
    if (!list) {
        list = std::make_shared<AnimationList>();
        list->loadAnimation(name);
    }
    return list;
}

} // namespace

void destroyTileDefs(MapView& map, bool logEach)
{
    if (!map.tileDefs)
        return;
    // Entries may share a picture; each is destroyed once.
    std::set<BITMAP*> destroyed;
    for (int32_t i = 0; i < map.tileDefCount; ++i) {
        if (logEach)
            logger.writeLog(("Deleting TILEOBJECT " + std::to_string(i)).c_str());
        TileDef& def = map.tileDefs[i];
        if (destroyed.insert(def.bitmap).second)
            destroyPicture(def.bitmap);
        def.bitmap = nullptr;
        def.anims.reset();
    }
    map.tileDefs.reset();
    map.tileDefCount = 0;
}

bool loadTileDefs(const char* tilesetName)
{
    StagePictures pictures;
    return loadTileDefs(tilesetName, pictures);
}

bool loadTileDefs(const char* tilesetName, StagePictures& pictures)
{
    const std::string name = tilesetName;
    logger.indentMore();
    logger.writeLog(("Loading tileset: " + name).c_str());

    // A file that is cut short or holds a count its bytes cannot hold is
    // treated as missing: the definitions held before stay.
    const auto bytes = readGameFile("DATA\\" + name, pomrel::kMaxTilesetFileBytes);
    const pomrel::TilesetParse parsed = bytes ? pomrel::parseTilesetFile(*bytes) : pomrel::TilesetParse{};
    if (parsed.status != pomrel::ParseStatus::ok) {
        logger.writeLog("Cannot load tileset!");
        messageBox("LOAD TILESET ERROR", ("Unable to load TILESET: " + name).c_str());
        logger.indentLess();
        return false;
    }

    MapView& map = currentMapView;
    destroyTileDefs(map, false);
    const auto& entries = parsed.tileset.entries;
    map.tileDefCount = int32_t(entries.size());
    map.tileDefs = std::make_unique<TileDef[]>(entries.size());
    std::map<std::string, std::shared_ptr<AnimationList>> animations;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        TileDef& def = map.tileDefs[i];
        char path[80];
        storeText(path, entries[i].bitmapPath);
        def.bitmap = sharedPicture(pictures, path);
        storeText(path, entries[i].animationPath);
        if (path[0] != '\0')
            def.anims = sharedAnimation(animations, path);
        def.width = entries[i].width;
        def.height = entries[i].height;
    }
    logger.indentLess();
    return true;
}
