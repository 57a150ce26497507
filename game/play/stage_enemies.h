// The stage's enemies as play moves them. The map keeps only what its file
// says (Map::enemyRecords); a stage start turns those records into enemies
// with their speeds, boxes and animations.
#pragma once

#include "data/map.h"
#include "play/game_object.h"

#include <cstdint>
#include <memory>

// Null when the map has no enemies.
extern std::unique_ptr<Enemy[]> mapEnemies;
extern int32_t mapEnemyCount;

// Replaces the enemy table with one enemy per record of the map, in record
// order, each alive at its placed cell and bound to its kind's sheet.
void buildStageEnemies(const Map& map);
// Empties the enemy table.
void freeStageEnemies();
// Empties the enemy table, then frees the map as freeMap does: at shutdown,
// and wherever the whole stage goes at once.
void freeStage();
