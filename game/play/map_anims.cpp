/*
 * Keeps per-state copies of the map's tile and pick-up animation players and steps them, either
 * one by one or through groups in which only the leader is stepped. shareMapAnims forms the groups
 * after the players start. settleMapAnims must write the groups back into the players before they
 * start again. While a map index override is set, players are always stepped and shown one by one.
 */
#include "play/map_anims.h"

#include "data/map_index.h"

namespace {

// Tests that compare play against whole-table walks step every player.
bool bonusAnimsShared(const PlayState& s) { return !mapIndexOverride && s.bonusAnimGroups.active(); }

template <typename Item, typename Part>
std::vector<Part> partsOf(const Item* items, int32_t count, Part Item::*part)
{
    std::vector<Part> parts;
    // Null items, or a count of 0 or less, give an empty list.
    for (int32_t i = 0; items && i < count; ++i)
        parts.push_back(items[i].*part);
    return parts;
}

} // namespace

bool tileAnimsShared(const PlayState& s) { return !mapIndexOverride && s.tileAnimGroups.active(); }

void placeMapAnims(PlayState& s, const Map& map)
{
    // The groups were formed over the previous lists, so they are cleared first.
    s.tileAnimGroups.clear();
    s.bonusAnimGroups.clear();
    s.tileAnims = partsOf(map.mapTiles.get(), map.mapTileCount, &Tile::anim);
    s.bonusAnims = partsOf(map.bonuses.get(), map.bonusCount, &Bonus::anim);
    // One flag per pick-up, in the same order as bonusAnims.
    s.bonusesAlive.clear();
    for (int32_t i = 0; map.bonuses && i < map.bonusCount; ++i)
        s.bonusesAlive.push_back(map.bonuses[i].alive ? 1 : 0);
}

void shareMapAnims(PlayState& s)
{
    s.tileAnimGroups.group(s.tileAnims);
    s.bonusAnimGroups.group(s.bonusAnims);
}

void settleMapAnims(PlayState& s)
{
    if (tileAnimsShared(s)) {
        for (int32_t i = 0; i < int32_t(s.tileAnims.size()); ++i)
            s.tileAnims[std::size_t(i)] = s.tileAnimGroups.shown(s.tileAnims[std::size_t(i)], i);
    }
    if (bonusAnimsShared(s)) {
        for (int32_t i = 0; i < int32_t(s.bonusAnims.size()); ++i)
            s.bonusAnims[std::size_t(i)] = s.bonusAnimGroups.shown(s.bonusAnims[std::size_t(i)], i);
    }
    // Cleared only after every player has copied its group's state.
    s.tileAnimGroups.clear();
    s.bonusAnimGroups.clear();
}

void stepMapAnims(PlayState& s)
{
    if (tileAnimsShared(s)) {
        s.tileAnimGroups.step();
    } else {
        for (AnimPlayer& a : s.tileAnims)
            a.stepAnim();
    }
    // Taken pick-ups go on playing too; nothing shows them.
    if (bonusAnimsShared(s)) {
        s.bonusAnimGroups.step();
    } else {
        for (AnimPlayer& a : s.bonusAnims)
            a.stepAnim();
    }
}

AnimPlayer shownTileAnim(const PlayState& s, int32_t i)
{
    const AnimPlayer& own = s.tileAnims[std::size_t(i)];
    // Returns a copy; i must lie within tileAnims.
    return tileAnimsShared(s) ? s.tileAnimGroups.shown(own, i) : own;
}

AnimPlayer shownBonusAnim(const PlayState& s, int32_t i)
{
    const AnimPlayer& own = s.bonusAnims[std::size_t(i)];
    return bonusAnimsShared(s) ? s.bonusAnimGroups.shown(own, i) : own;
}
