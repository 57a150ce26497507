// Stage maps written as text: a few header lines, a legend of keys and a
// layout with one character per cell, compiled into the map file format.
//
//   name "Palm Beach"          the stage title
//   song TROPICAL.IT           (in MUSIC)
//   tileset TROPICAL.TSET      (in DATA; its source names the tiles)
//   background BG02.BMP        (in BITMAP/BG)
//   clock 90                   90, 120 or 150 seconds
//   legend legend.keys         keys from a shared file (next to this one)
//   key 1 tile TELEPORT teleport a   a key of this map alone
//   layout                     the rows follow, all of one width
//
// Keys:
//   key <c> empty
//   key <c> tile <NAME> [spring <speed> | deadly | turn | exit |
//                        teleport <target key>] [open]
//       NAME is a tileset entry: its picture's file name, or the part after
//       the theme prefix ("TOP" finds TR_TOP.BMP). Tiles are solid unless
//       "open"; the reacting kinds must stay solid.
//   key <c> gold | cup     a pick-up floating in this cell; it belongs to the
//       tile below, and an open EMPTY tile is put there if the cell is free
//   key <c> start          the ball starts in this cell
//   key <c> target         a free cell that teleports lead to
//   key <c> enemy happy|evil|pusher [dir -1|0|1] [speed n] [accel n]
//       [jump n] [fall n]  an enemy standing in this cell (speeds in
//                          hundredths of a pixel per step)
#pragma once

#include "common/map_format.h"
#include "common/tileset_format.h"

#include <functional>
#include <string>
#include <vector>

namespace assets {

class SourceLines;

struct CompiledMap {
    pomrel::MapFile map;
    std::string tilesetName; // as the map names it, to find its source
};

// Reads the layout. `readTileset` gives the tileset named by the map.
// Throws SourceError for mistakes and for maps the game could not play:
// no start or more than one, a start inside a tile, no solid exit, not
// exactly one cup, a teleport without its target, an enemy whose record
// would lie below the map (it stands on the last row), a map smaller than the
// 20x15-cell view.
CompiledMap readMapLayout(SourceLines& source, const std::string& folder,
                          const std::function<pomrel::TilesetFile(const std::string&)>& readTileset);

// The entries a map's key can mean by the tile name `name` (see above);
// a layout needs exactly one.
std::vector<int> tilesetEntriesNamed(const pomrel::TilesetFile& tileset, const std::string& name);

} // namespace assets
