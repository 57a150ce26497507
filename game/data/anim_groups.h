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
    // Groups these players. Until clear() they must only be stepped through
    // step(), and their number must stay.
    void group(const std::vector<AnimPlayer>& players);
    void clear();
    // Whether the players are grouped.
    bool active() const { return !groupOf.empty(); }
    void step();
    // Member i's own player with its group's state.
    AnimPlayer shown(const AnimPlayer& own, int32_t i) const;

private:
    int32_t groupFor(const AnimPlayer& player);

    std::vector<AnimPlayer> leaders;
    std::vector<int32_t> groupOf;
};
