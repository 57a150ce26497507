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
    // `player`. Until clear() the members must only be stepped through step().
    template <typename Item>
    void group(const Item* table, int32_t count, const AnimPlayer Item::*player)
    {
        clear();
        if (!table || count <= 0)
            return;
        groupOf.resize(std::size_t(count));
        for (int32_t i = 0; i < count; ++i)
            groupOf[std::size_t(i)] = groupFor(table[i].*player);
        source = table;
        sourceCount = count;
    }
    void clear();
    // Whether the groups stand for this table's players now.
    bool standFor(const void* table, int32_t count) const { return table && table == source && count == sourceCount; }
    void step();
    // Member i's own player with its group's state.
    AnimPlayer shown(const AnimPlayer& own, int32_t i) const;

private:
    int32_t groupFor(const AnimPlayer& player);

    std::vector<AnimPlayer> leaders;
    std::vector<int32_t> groupOf;
    const void* source = nullptr;
    int32_t sourceCount = -1;
};
