/*
 * Holds a map's two grids as flat vectors laid out row by row, all indexed through width_.
 * Resizing builds the new grids before swapping them in. Placing sets only the image or type and
 * the exists flag, while erasing and clearing write whole default cells.
 */
#include "map_document.h"

#include <algorithm>
#include <new>

namespace mapdrafter {

namespace {

// What clearing or erasing leaves in a cell.
TileCell emptyTile(int16_t image)
{
    TileCell cell;
    cell.obstruction = 1;
    cell.image = image;
    return cell;
}

EnemyCell emptyEnemy()
{
    EnemyCell cell;
    // The default speeds that both clearEnemies and eraseEnemy leave in a cell.
    cell.accel = 80;
    cell.maxSpeed = 200;
    cell.maxFallSpeed = 2800;
    return cell;
}

} // namespace

MapSize raisedToView(int16_t width, int16_t height)
{
    return {std::max(width, kMinWidth), std::max(height, kMinHeight)};
}

bool withinSideLimit(MapSize size) { return size.width <= kMaxSide && size.height <= kMaxSide; }

bool MapDocument::reallocate(MapSize size)
{
    // The product is taken in size_t, e.g. 20 by 15 gives 300 cells per grid.
    const std::size_t cells = std::size_t(size.width) * std::size_t(size.height);
    // Built before anything is replaced, so a failed allocation leaves the
    // old size with its old grids.
    std::vector<TileCell> tiles;
    std::vector<EnemyCell> enemies;
    try {
        tiles.resize(cells);
        enemies.resize(cells);
    } catch (const std::bad_alloc&) {
        return false;
    }
    tiles_.swap(tiles);
    enemies_.swap(enemies);
    width_ = size.width;
    height_ = size.height;
    return true;
}

void MapDocument::clearTiles()
{
    // Clearing keeps each cell's image, while eraseTile resets it to 0.
    for (TileCell& cell : tiles_)
        cell = emptyTile(cell.image);
}

void MapDocument::clearEnemies() { std::fill(enemies_.begin(), enemies_.end(), emptyEnemy()); }

void MapDocument::addTile(int16_t image, int x, int y)
{
    TileCell& cell = tile(x, y);
    cell.image = image;
    cell.exists = true;
    // Placing resets obstruction to 1; type, flags and bonus stay as they were.
    cell.obstruction = 1;
}

void MapDocument::addEnemy(int16_t type, int x, int y)
{
    EnemyCell& cell = enemy(x, y);
    cell.type = type;
    cell.exists = true;
}

void MapDocument::eraseTile(int x, int y) { tile(x, y) = emptyTile(0); }

void MapDocument::eraseEnemy(int x, int y) { enemy(x, y) = emptyEnemy(); }

void MapDocument::toggleObstruction(int x, int y)
{
    int16_t& obstruction = tile(x, y).obstruction;
    obstruction = obstruction == 0 ? 1 : 0;
}

} // namespace mapdrafter
