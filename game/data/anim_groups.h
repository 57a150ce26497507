// Players that stand in for many: every tile (or pick-up) whose player has
// the same list and the same state as another goes on in step with it, as
// long as nothing but stepAnim reaches them, which is how a stage plays
// between two starts. One leader per such group is stepped instead of every
// member, and a member takes the leader's state when it is looked at.
#pragma once

#include "resources/anim_player.h"

#include <cstdint>
#include <vector>

class AnimGroups {
public:
    // Groups the players of `count` items of `table`, each reached through
    // `player`, at version `tableVersion` of the table. Until clear() the
    // members must only be stepped through step().
    template <typename Item>
    void group(const Item* table, int32_t count, const AnimPlayer Item::*player, uint64_t tableVersion)
    {
        clear();
        if (!table || count <= 0)
            return;
        groupOf.resize(std::size_t(count));
        for (int32_t i = 0; i < count; ++i)
            groupOf[std::size_t(i)] = groupFor(table[i].*player);
        grouped = true;
        version = tableVersion;
    }
    void clear();
    // Whether the groups stand for the players of this version of the table.
    bool standFor(uint64_t tableVersion) const { return grouped && version == tableVersion; }
    void step();
    // Member i's own player with its group's state.
    AnimPlayer shown(const AnimPlayer& own, int32_t i) const;

private:
    int32_t groupFor(const AnimPlayer& player);

    std::vector<AnimPlayer> leaders;
    std::vector<int32_t> groupOf;
    bool grouped = false;
    uint64_t version = 0;
};
