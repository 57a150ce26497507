// The animations of the map's tiles and pick-ups. Every step advances all of
// them and a stage start or restart sets all of them to the start of their
// first sequence, so the players of one list stay in step with each other:
// from a start on, one player per group is stepped and a tile shows its
// group's state. Until the first start (or when the tables are filled by
// hand) every player is its own.
#pragma once

#include "data/map.h"

// After every tile and pick-up animation has been started: groups the
// players and finds the tiles by where they are drawn.
void shareMapAnims(Map& map);
// Gives every player its group's state and ends the groups, before the
// players are started again.
void settleMapAnims(Map& map);
// One logic step of every tile and pick-up animation.
void stepMapAnims(Map& map);
// The player of tile or pick-up i as it stands now.
AnimPlayer shownTileAnim(const Map& map, int32_t i);
AnimPlayer shownBonusAnim(const Map& map, int32_t i);
// Whether the players are stepped in groups (then only the group leaders
// move, and a tile shows its group's state).
bool mapAnimsShared(const Map& map);
