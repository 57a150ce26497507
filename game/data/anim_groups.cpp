#include "data/anim_groups.h"

namespace {

// What decides how a player goes on: its list and where it stands in it.
bool sameCourse(const AnimPlayer& a, const AnimPlayer& b)
{
    return a.list() == b.list() && a.sequence == b.sequence && a.frame == b.frame && a.ticksLeft == b.ticksLeft &&
           a.running == b.running;
}

} // namespace

void AnimGroups::clear()
{
    leaders.clear();
    groupOf.clear();
}

void AnimGroups::group(const std::vector<AnimPlayer>& players)
{
    clear();
    groupOf.reserve(players.size());
    for (const AnimPlayer& player : players)
        groupOf.push_back(groupFor(player));
}

int32_t AnimGroups::groupFor(const AnimPlayer& player)
{
    // The groups are few: one per animation a tileset uses.
    for (std::size_t g = 0; g < leaders.size(); ++g)
        if (sameCourse(leaders[g], player))
            return int32_t(g);
    leaders.push_back(player);
    return int32_t(leaders.size()) - 1;
}

void AnimGroups::step()
{
    for (AnimPlayer& leader : leaders)
        leader.stepAnim();
}

AnimPlayer AnimGroups::shown(const AnimPlayer& own, int32_t i) const
{
    const AnimPlayer& leader = leaders[std::size_t(groupOf[std::size_t(i)])];
    AnimPlayer p = own;
    p.sequence = leader.sequence;
    p.frame = leader.frame;
    p.ticksLeft = leader.ticksLeft;
    p.running = leader.running;
    return p;
}
