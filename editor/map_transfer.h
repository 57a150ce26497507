// Between the editor's document and the map file's records. The file holds
// 32-bit numbers and the editor 16-bit ones: a file whose numbers or records
// the editor cannot hold is refused whole rather than loaded in part or cut.
#pragma once

#include "map_document.h"

#include "common/map_format.h"

#include <cstdint>
#include <optional>
#include <string>

namespace mapdrafter {

bool fits16(int32_t value);

// The map's own properties, kept by the window beside the grids.
struct MapProperties {
    std::string mapName;
    std::string songName;
    std::string tilesetName;
    std::string backgroundName;
    int16_t startX = 0;
    int16_t startY = 0;
    // The selected clock row; -1 for none.
    int16_t timerChoice = 0;
};

// Cells that hold a tile or an enemy, row by row, with the size of the
// document and the recounted bonuses.
pomrel::MapFile mapFileFrom(const MapDocument& document, const MapProperties& properties);

struct LoadedMap {
    MapProperties properties;
    // As stored; the document is raised to at least the view's size.
    int16_t storedWidth = 0;
    int16_t storedHeight = 0;
    MapDocument document;
};

// None when a number lies outside 16 bits, a record lies outside the grid
// or the map is larger than the editor draws or memory holds. A later record for a cell
// replaces an earlier one.
std::optional<LoadedMap> documentFrom(const pomrel::MapFile& map);

} // namespace mapdrafter
