// The animations of the map's tiles and pick-ups, as the state of play holds
// them. Every step advances all of them and a stage start or restart sets all
// of them to the start of their first sequence, so the players of one list
// stay in step with each other: from a start on, one player per group is
// stepped and a tile shows its group's state (shownTileAnim,
// play/play_state.h).
#pragma once

#include "data/map.h"
#include "play/play_state.h"

// The players as the map places them, each pick-up there: at a stage start.
void placeMapAnims(PlayState& s, const Map& map);
// After every tile and pick-up animation has been started: groups the players.
void shareMapAnims(PlayState& s);
// Gives every player its group's state and ends the groups, before the
// players are started again.
void settleMapAnims(PlayState& s);
// One logic step of every tile and pick-up animation.
void stepMapAnims(PlayState& s);
// Whether the tiles' players are stepped in groups (then only the group
// leaders move, and a tile shows its group's state).
bool tileAnimsShared(const PlayState& s);
