// The map being edited: two grids of the same size, one tile and one enemy
// per cell. Every number is 16-bit, as the editor holds them; a cell keeps its
// field values while it holds nothing, so values typed for an empty cell
// become those of what is placed there later.
#pragma once

#include <cstdint>
#include <vector>

namespace mapdrafter {

// A map is never smaller than the view.
inline constexpr int16_t kMinWidth = 20;
inline constexpr int16_t kMinHeight = 15;
// A map's extent in pixels, 16 per cell, stays a 16-bit number, as every
// pixel position on it is (the start position, a teleport's target, the
// coordinate read-out): 2047 cells are 32752 pixels, 2048 would be 32768.
inline constexpr int16_t kMaxSide = 2047;

struct TileCell {
    int16_t type = 0;
    int16_t flag1 = 0;
    int16_t flag2 = 0;
    int16_t flag3 = 0;
    int16_t bonus = 0;
    int16_t obstruction = 0;
    int16_t image = 0;
    bool exists = false;
};

struct EnemyCell {
    int16_t type = 0;
    int16_t direction = 0;
    int16_t accel = 0;
    int16_t maxSpeed = 0;
    int16_t aiType = 0;
    bool exists = false;
    int16_t aiFlag1 = 0;
    int16_t aiFlag2 = 0;
    int16_t aiFlag3 = 0;
    int16_t maxFallSpeed = 0;
};

// The size a pair of typed numbers gives: raised to the view's size.
struct MapSize {
    int16_t width = kMinWidth;
    int16_t height = kMinHeight;
};
MapSize raisedToView(int16_t width, int16_t height);
// Whether the map's width and height in pixels are 16-bit numbers.
bool withinSideLimit(MapSize size);

class MapDocument {
public:
    MapDocument() { reallocate({}); }

    int16_t width() const { return width_; }
    int16_t height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Both grids anew, every field 0 (no tile, obstruction 0, no enemy).
    // False, with the old size and grids kept, when the memory is not there.
    bool reallocate(MapSize size);
    // No tile anywhere, obstruction 1; images stay as they were.
    void clearTiles();
    // No enemy anywhere, with the default speeds.
    void clearEnemies();

    // Callers check contains() first.
    TileCell& tile(int x, int y) { return tiles_[index(x, y)]; }
    const TileCell& tile(int x, int y) const { return tiles_[index(x, y)]; }
    EnemyCell& enemy(int x, int y) { return enemies_[index(x, y)]; }
    const EnemyCell& enemy(int x, int y) const { return enemies_[index(x, y)]; }

    // Placing keeps the cell's other values; erasing resets them all.
    void addTile(int16_t image, int x, int y);
    void addEnemy(int16_t type, int x, int y);
    void eraseTile(int x, int y);
    void eraseEnemy(int x, int y);
    void toggleObstruction(int x, int y);

private:
    std::size_t index(int x, int y) const { return std::size_t(y) * std::size_t(width_) + std::size_t(x); }

    int16_t width_ = kMinWidth;
    int16_t height_ = kMinHeight;
    // Row by row: every pass over a grid runs y outer, x inner.
    std::vector<TileCell> tiles_;
    std::vector<EnemyCell> enemies_;
};

} // namespace mapdrafter
