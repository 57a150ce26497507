#include "play/map_anims.h"

#include "data/map_index.h"

bool mapAnimsShared(const Map& map)
{
    // Tests that compare play against whole-table walks step every player.
    return !mapIndexOverride && map.tileAnims.standFor(map.tableVersion);
}

namespace {

bool bonusAnimsShared(const Map& map) { return !mapIndexOverride && map.bonusAnims.standFor(map.tableVersion); }

} // namespace

void shareMapAnims(Map& map)
{
    map.tileAnims.group(map.mapTiles.get(), map.mapTileCount, &Tile::anim, map.tableVersion);
    map.bonusAnims.group(map.bonuses.get(), map.bonusCount, &Bonus::anim, map.tableVersion);
}

void settleMapAnims(Map& map)
{
    if (mapAnimsShared(map)) {
        for (int32_t i = 0; i < map.mapTileCount; ++i)
            map.mapTiles[i].anim = map.tileAnims.shown(map.mapTiles[i].anim, i);
    }
    if (bonusAnimsShared(map)) {
        for (int32_t i = 0; i < map.bonusCount; ++i)
            map.bonuses[i].anim = map.bonusAnims.shown(map.bonuses[i].anim, i);
    }
    map.tileAnims.clear();
    map.bonusAnims.clear();
}

void stepMapAnims(Map& map)
{
    if (mapAnimsShared(map)) {
        map.tileAnims.step();
    } else if (map.mapTiles) {
        for (int32_t i = 0; i < map.mapTileCount; ++i)
            map.mapTiles[i].anim.stepAnim();
    }
    // Taken pick-ups go on playing too; nothing shows them.
    if (bonusAnimsShared(map)) {
        map.bonusAnims.step();
    } else if (map.bonuses) {
        for (int32_t i = 0; i < map.bonusCount; ++i)
            map.bonuses[i].anim.stepAnim();
    }
}

AnimPlayer shownTileAnim(const Map& map, int32_t i)
{
    const AnimPlayer& own = map.mapTiles[i].anim;
    return mapAnimsShared(map) ? map.tileAnims.shown(own, i) : own;
}

AnimPlayer shownBonusAnim(const Map& map, int32_t i)
{
    const AnimPlayer& own = map.bonuses[i].anim;
    return bonusAnimsShared(map) ? map.bonusAnims.shown(own, i) : own;
}
