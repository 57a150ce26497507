// The tileset file: a count, then per entry the picture path, the animation
// path (empty for none) and the size of one cell of the picture. Made with the
// data-file creator; read by the game and the map editor.
#pragma once

#include "common/stored_records.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pomrel {

struct TilesetEntry {
    std::string bitmapPath;
    std::string animationPath;
    int32_t width = 16;
    int32_t height = 16;

    bool operator==(const TilesetEntry&) const = default;
};

// Two empty strings and two numbers.
inline constexpr std::size_t kTilesetEntryMinBytes = 4 * 4;
// Far beyond any tileset the tools make (the editor shows 100 entries);
// larger files are refused before they are read.
inline constexpr std::size_t kMaxTilesetFileBytes = std::size_t(4) << 20;

struct TilesetFile {
    std::vector<TilesetEntry> entries;

    bool operator==(const TilesetFile&) const = default;
};

struct TilesetParse {
    ParseStatus status = ParseStatus::damaged;
    TilesetFile tileset;
};

// Paths are returned whole; the game cuts them to its 79-byte buffer.
TilesetParse parseTilesetFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeTilesetFile(const TilesetFile& tileset);

} // namespace pomrel
