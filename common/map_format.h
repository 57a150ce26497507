// The stage map file, written by the map editor and read by the editor and
// the game from this one piece of code: magic "PML1", four strings, the size,
// start and clock, then the tile and enemy records.
#pragma once

#include "common/stored_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pomrel {

inline constexpr std::string_view kMapMagic = "PML1";

// Tile kinds and pick-ups as stored in a TileRecord.
inline constexpr int32_t TILE_PLAIN = 0, TILE_SPRING = 1, TILE_DEADLY = 2, TILE_TURN = 3, TILE_EXIT = 4,
                         TILE_TELEPORT = 5;
inline constexpr int32_t BONUS_NONE = 0, BONUS_GOLD = 1, BONUS_CUP = 2;
// Enemy kinds as stored in an EnemyRecord.
inline constexpr int32_t ENEMY_HAPPY = 0, ENEMY_EVIL = 1, ENEMY_OTHER_BALL = 2;

// Nine numbers, stored in this order. Positions are in cells.
struct TileRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;
    int32_t flag1 = 0;
    int32_t flag2 = 0;
    int32_t flag3 = 0;
    int32_t image = 0;
    int32_t obstruction = 1;
    int32_t bonus = 0;

    bool operator==(const TileRecord&) const = default;
};

// Eleven numbers, stored in this order. Speeds and the acceleration are in
// hundredths of a pixel per step.
struct EnemyRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t accel = 80;
    int32_t aiFlag1 = 0;
    int32_t aiFlag2 = 0;
    int32_t aiFlag3 = 0;
    int32_t aiType = 0;
    int32_t type = 0;
    int32_t maxSpeed = 200;
    int32_t direction = 0;
    int32_t maxFallSpeed = 2800;

    bool operator==(const EnemyRecord&) const = default;
};

inline constexpr std::size_t kTileRecordBytes = 9 * 4;
inline constexpr std::size_t kEnemyRecordBytes = 11 * 4;

// The editor makes maps of at most this many cells a side, each cell holding
// at most one tile and one enemy. With room for the names that bounds every
// map file; a larger one is refused before it is read.
inline constexpr int32_t kMaxMapSide = 2047;
inline constexpr std::size_t kMaxMapFileBytes =
    kHeaderReadLimit + std::size_t(kMaxMapSide) * kMaxMapSide * (kTileRecordBytes + kEnemyRecordBytes);

struct MapFile {
    std::string mapName;
    std::string songName;
    std::string tilesetName;
    std::string backgroundName;
    int32_t width = 20;
    int32_t height = 15;
    int32_t startX = 0;
    int32_t startY = 0;
    int32_t timerChoice = 0;
    // As stored: the number of tiles carrying a bonus. Readers must not trust
    // it; writers store countBonuses(tiles).
    int32_t bonusCount = 0;
    std::vector<TileRecord> tiles;
    std::vector<EnemyRecord> enemies;

    bool operator==(const MapFile&) const = default;
};

struct MapParse {
    ParseStatus status = ParseStatus::damaged;
    MapFile map;
};

struct MapHeaderParse {
    ParseStatus status = ParseStatus::damaged;
    std::string mapName;
};

// Strings are returned whole; the game cuts them to its field sizes.
MapParse parseMapFile(std::span<const uint8_t> bytes, MagicCheck check);
// Only the magic and the title: the rest of the file is not looked at.
MapHeaderParse parseMapHeader(std::span<const uint8_t> bytes, MagicCheck check);
std::vector<uint8_t> writeMapFile(const MapFile& map);

// Tiles whose bonus is above 0 (a negative bonus carries nothing).
int32_t countBonuses(const std::vector<TileRecord>& tiles);

} // namespace pomrel
