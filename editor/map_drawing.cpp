#include "map_drawing.h"

#include <QPainter>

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

void drawTiles(QPainter& painter, const MapDocument& document, const frmStorage& pictures, ViewPosition at)
{
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
            const TileCell& cell = document.tile(x, y);
            if (!cell.exists)
                continue;
            const QImage* picture = pictures.picture(cell.image);
            if (!picture)
                continue;
            const BitmapObject& slot = pictures.bitmapObjects[std::size_t(cell.image)];
            const QPoint corner = cellCorner(x, y, at);
            if (slot.width <= 0 || slot.height <= 0 || !reachesView(corner, slot.width, slot.height))
                continue;
            painter.drawImage(corner, *picture, QRect(0, 0, slot.width, slot.height));
            if (x == at.selX && y == at.selY) {
                painter.setPen(kSelectionColour);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(QRect(corner, QSize(slot.width, slot.height)));
            }
        }
    }
}

void drawEnemies(QPainter& painter, const MapDocument& document, ViewPosition at)
{
    painter.setBrush(Qt::NoBrush);
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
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

void drawMap(QImage& view, const MapDocument& document, const frmStorage& pictures, ViewPosition at)
{
    view.fill(kViewBackground);
    {
        QPainter painter(&view);
        drawTiles(painter, document, pictures, at);
        drawEnemies(painter, document, at);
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
