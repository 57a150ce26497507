// Draws the map view: tiles, the selection box, enemies and the dot grid.
#pragma once

#include "map_document.h"
#include "tile_pictures.h"

#include <QColor>
#include <QImage>

namespace mapdrafter {

// The view shows 20 x 15 cells of 16 x 16 pixels.
inline constexpr int kCellSize = 16;
inline constexpr int kViewColumns = 20;
inline constexpr int kViewRows = 15;
inline constexpr int kViewWidth = kViewColumns * kCellSize;
inline constexpr int kViewHeight = kViewRows * kCellSize;

inline const QColor kViewBackground(255, 192, 192);
inline const QColor kSelectionColour(0, 255, 0);
inline const QColor kEnemyColour(255, 255, 0);
inline const QColor kSelectedEnemyColour(255, 255, 255);
// A grey box with a dark frame and cross, for a tile whose picture is missing.
inline const QColor kMissingPictureColour(160, 160, 160);
inline const QColor kMissingPictureLines(64, 64, 64);

struct ViewPosition {
    int scrollX = 0;
    int scrollY = 0;
    int selX = 0;
    int selY = 0;
};

// Which cells a redraw visits. Both give the same picture: a cell outside
// the view can only show through a tile picture that reaches into it from
// the left or from above, so visibleOnly also visits the cells within the
// largest picture's reach. wholeMap is the plain scan it must agree with.
enum class CellScan { visibleOnly, wholeMap };

// Repaints the whole view image (kViewWidth x kViewHeight). Later cells
// cover earlier ones, enemies lie over tiles and the grid over both. A tile
// of a tileset entry whose picture is missing shows as a grey box.
void drawMap(QImage& view, const MapDocument& document, const frmStorage& pictures, ViewPosition at,
             CellScan scan = CellScan::visibleOnly);

// One black dot at the top-left corner of every visible cell.
void drawGrid(QImage& view);

} // namespace mapdrafter
