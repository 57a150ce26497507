// The stage's enemies as play moves them. The map keeps only what its file
// says (Map::enemyRecords); a stage start turns those records into enemies
// with their speeds, boxes and animations.
#pragma once

#include "data/map.h"
#include "play/play_state.h"

// Replaces the state's enemies with one enemy per record of the map, in
// record order, each alive at its placed cell and bound to its kind's sheet.
void buildStageEnemies(PlayState& s, const Map& map);
// Empties the running game's enemies, then frees the map as freeMap does: at
// shutdown, and wherever the whole stage goes at once.
void freeStage();
