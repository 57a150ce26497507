#include "map_drawing.h"

#include <QPainter>

#include <algorithm>

namespace mapdrafter {

namespace {

// Positions are worked out in int, so maps of any size draw at every scroll
// position.
QPoint cellCorner(int x, int y, ViewPosition at)
{
    return {(x - at.scrollX) * kCellSize, (y - at.scrollY) * kCellSize};
}

bool reachesView(QPoint corner, int w, int h)
{
    // The selection box is one pixel wider and higher than the picture.
    return corner.x() + w >= 0 && corner.y() + h >= 0 && corner.x() < kViewWidth && corner.y() < kViewHeight;
}

// Cells x0..x1 and y0..y1, inclusive, scanned row by row as every pass is.
struct CellRange {
    int x0, y0, x1, y1;
};

// The visible cells and those up to reachLeft columns to the left and
// reachUp rows above them, within the map.
CellRange cellsReaching(const MapDocument& document, ViewPosition at, int reachLeft, int reachUp)
{
    return {std::max(0, at.scrollX - reachLeft), std::max(0, at.scrollY - reachUp),
            std::min(document.width() - 1, at.scrollX + kViewColumns - 1),
            std::min(document.height() - 1, at.scrollY + kViewRows - 1)};
}

CellRange everyCell(const MapDocument& document) { return {0, 0, document.width() - 1, document.height() - 1}; }

// The largest picture a tile can draw, in pixels. Freed slots count too: a
// tile whose image lies beyond the current tileset keeps its old picture.
QSize largestTilePicture(const frmStorage& pictures)
{
    QSize largest(0, 0);
    for (int k = 0; k < kSlotCount; ++k) {
        if (!pictures.picture(k) && !pictures.pictureMissing(k))
            continue;
        const BitmapObject& slot = pictures.bitmapObjects[std::size_t(k)];
        largest = largest.expandedTo(QSize(slot.width, slot.height));
    }
    return largest;
}

// A tile whose picture could not be loaded still shows where it lies and
// how far it reaches, so that it can be found, selected and erased.
void drawMissingPicture(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, kMissingPictureColour);
    painter.setPen(kMissingPictureLines);
    painter.setBrush(Qt::NoBrush);
    const QRect inside = area.adjusted(0, 0, -1, -1);
    painter.drawRect(inside);
    painter.drawLine(inside.topLeft(), inside.bottomRight());
    painter.drawLine(inside.topRight(), inside.bottomLeft());
}

void drawTiles(QPainter& painter, const MapDocument& document, const frmStorage& pictures, ViewPosition at,
               CellRange cells)
{
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            const TileCell& cell = document.tile(x, y);
            if (!cell.exists)
                continue;
            const QImage* picture = pictures.picture(cell.image);
            if (!picture && !pictures.pictureMissing(cell.image))
                continue;
            const BitmapObject& slot = pictures.bitmapObjects[std::size_t(cell.image)];
            const QPoint corner = cellCorner(x, y, at);
            if (slot.width <= 0 || slot.height <= 0 || !reachesView(corner, slot.width, slot.height))
                continue;
            if (picture)
                painter.drawImage(corner, *picture, QRect(0, 0, slot.width, slot.height));
            else
                drawMissingPicture(painter, QRect(corner, QSize(slot.width, slot.height)));
            if (x == at.selX && y == at.selY) {
                painter.setPen(kSelectionColour);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRect(corner, QSize(slot.width, slot.height)));
            }
        }
    }
}

void drawEnemies(QPainter& painter, const MapDocument& document, ViewPosition at, CellRange cells)
{
    painter.setBrush(Qt::NoBrush);
    for (int y = cells.y0; y <= cells.y1; ++y) {
        for (int x = cells.x0; x <= cells.x1; ++x) {
            if (!document.enemy(x, y).exists)
                continue;
            const QPoint corner = cellCorner(x, y, at);
            if (!reachesView(corner, kCellSize, kCellSize))
                continue;
            const QPoint centre = corner + QPoint(kCellSize / 2, kCellSize / 2);
            painter.setPen(kEnemyColour);
            painter.drawEllipse(centre, 8, 8);
            if (x == at.selX && y == at.selY) {
                painter.setPen(kSelectedEnemyColour);
                painter.drawEllipse(centre, 8, 8);
            }
        }
    }
}

} // namespace

void drawMap(QImage& view, const MapDocument& document, const frmStorage& pictures, ViewPosition at, CellScan scan)
{
    // A tile picture w pixels wide, with its selection box one pixel
    // beyond, shows in the view from w / 16 columns to the left of it; an
    // enemy's circle reaches one pixel into the next cell.
    const QSize reach = largestTilePicture(pictures);
    const CellRange tileCells =
        scan == CellScan::wholeMap ? everyCell(document)
                                   : cellsReaching(document, at, reach.width() / kCellSize, reach.height() / kCellSize);
    const CellRange enemyCells = scan == CellScan::wholeMap ? everyCell(document) : cellsReaching(document, at, 1, 1);
    view.fill(kViewBackground);
    {
        QPainter painter(&view);
        drawTiles(painter, document, pictures, at, tileCells);
        drawEnemies(painter, document, at, enemyCells);
    }
    drawGrid(view);
}

void drawGrid(QImage& view)
{
    for (int y = 0; y < kViewRows; ++y)
        for (int x = 0; x < kViewColumns; ++x)
            view.setPixelColor(x * kCellSize, y * kCellSize, Qt::black);
}

} // namespace mapdrafter
