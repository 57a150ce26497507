/*
 * Converts between the editor's document with its properties and the map file's records, both
 * ways. Saving walks the grid row by row and writes one record per occupied cell. Loading first
 * checks every 32-bit number against 16 bits, then sizes a fresh document and applies the records.
 * It gives up whole on the first record that is out of range or off the grid.
 */
#include "map_transfer.h"

#include <initializer_list>
#include <limits>

namespace mapdrafter {

// True for -32768..32767; 32768 and -32769 both fail.
bool fits16(int32_t value)
{
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
}

namespace {

// Stops at the first value that does not fit; an empty list passes.
bool allFit16(std::initializer_list<int32_t> values)
{
    for (int32_t v : values)
        if (!fits16(v))
            return false;
    return true;
}

} // namespace

pomrel::MapFile mapFileFrom(const MapDocument& document, const MapProperties& properties)
{
    pomrel::MapFile map;
    map.mapName = properties.mapName;
    map.songName = properties.songName;
    map.tilesetName = properties.tilesetName;
    map.backgroundName = properties.backgroundName;
    // This is the document's size, which after documentFrom may be the raised size rather than the
    // numbers the file stored.
    map.width = document.width();
    map.height = document.height();
    map.startX = properties.startX;
    map.startY = properties.startY;
    map.timerChoice = properties.timerChoice;
    // y outer, x inner: records come out row by row, left to right, and only for cells marked as
    // existing.
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
            const TileCell& t = document.tile(x, y);
            if (t.exists)
                map.tiles.push_back({x, y, t.type, t.flag1, t.flag2, t.flag3, t.image, t.obstruction, t.bonus});
        }
    }
    // Derived from the tiles just gathered; no bonus count is kept in the properties.
    map.bonusCount = pomrel::countBonuses(map.tiles);
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
            const EnemyCell& e = document.enemy(x, y);
            if (e.exists)
                map.enemies.push_back({x, y, e.accel, e.aiFlag1, e.aiFlag2, e.aiFlag3, e.aiType, e.type, e.maxSpeed,
                                       e.direction, e.maxFallSpeed});
        }
    }
    return map;
}

std::optional<LoadedMap> documentFrom(const pomrel::MapFile& map)
{
    // Checked before any cast below, so every int16_t cast keeps its value; a timerChoice of
    // 40000, for example, refuses the map.
    if (!allFit16({map.width, map.height, map.startX, map.startY, map.timerChoice}))
        return std::nullopt;
    // Raised to at least the view's size; storedWidth and storedHeight keep the file's own
    // numbers.
    const MapSize size = raisedToView(int16_t(map.width), int16_t(map.height));
    if (!withinSideLimit(size))
        return std::nullopt;

    LoadedMap loaded;
    loaded.properties = {map.mapName,         map.songName,        map.tilesetName,         map.backgroundName,
                         int16_t(map.startX), int16_t(map.startY), int16_t(map.timerChoice)};
    loaded.storedWidth = int16_t(map.width);
    loaded.storedHeight = int16_t(map.height);
    MapDocument& document = loaded.document;
    if (!document.reallocate(size))
        return std::nullopt;
    // Every cell starts empty, so only the file's records mark cells as existing.
    document.clearEnemies();
    document.clearTiles();

    for (const pomrel::TileRecord& t : map.tiles) {
        // The position is checked before the cell is touched, and one bad record discards
        // everything loaded so far.
        if (!document.contains(t.x, t.y) ||
            !allFit16({t.type, t.flag1, t.flag2, t.flag3, t.image, t.obstruction, t.bonus}))
            return std::nullopt;
        // Every field is assigned, so a later record for the same cell fully replaces an earlier
        // one.
        TileCell& cell = document.tile(t.x, t.y);
        cell.type = int16_t(t.type);
        cell.flag1 = int16_t(t.flag1);
        cell.flag2 = int16_t(t.flag2);
        cell.flag3 = int16_t(t.flag3);
        cell.image = int16_t(t.image);
        cell.obstruction = int16_t(t.obstruction);
        cell.bonus = int16_t(t.bonus);
        cell.exists = true;
    }
    for (const pomrel::EnemyRecord& e : map.enemies) {
        if (!document.contains(e.x, e.y) || !allFit16({e.accel, e.aiFlag1, e.aiFlag2, e.aiFlag3, e.aiType, e.type,
                                                       e.maxSpeed, e.direction, e.maxFallSpeed}))
            return std::nullopt;
        EnemyCell& cell = document.enemy(e.x, e.y);
        cell.accel = int16_t(e.accel);
        cell.aiFlag1 = int16_t(e.aiFlag1);
        cell.aiFlag2 = int16_t(e.aiFlag2);
        cell.aiFlag3 = int16_t(e.aiFlag3);
        cell.aiType = int16_t(e.aiType);
        cell.type = int16_t(e.type);
        cell.maxSpeed = int16_t(e.maxSpeed);
        cell.direction = int16_t(e.direction);
        cell.maxFallSpeed = int16_t(e.maxFallSpeed);
        cell.exists = true;
    }
    return loaded;
}

} // namespace mapdrafter
