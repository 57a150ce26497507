#include "play/world_drawing.h"

#include "data/map_index.h"
#include "data/map_units.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/map_anims.h"
#include "play/object_drawing.h"
#include "play/particles.h"
#include "play/stage_enemies.h"

#include <allegro.h>

namespace {

void drawBackground(const Map& map, const MapView& view)
{
    if (!view.background) {
        clear_to_color(virtualScreen, makecol(0, 0, 0));
        return;
    }
    blit(view.background, virtualScreen, map.camX / 4, 0, 0, 0, kViewWidth, kViewHeight);
}

// Calls draw(i) for each tile that may show in the view at the map's camera,
// in table order; false when the tiles are not indexed by where they are
// drawn (then nothing is called).
template <typename Draw>
bool forEachTileInView(const Map& map, MapView& view, Draw&& draw)
{
    if (!mapAnimsShared(map))
        return false;
    // Where tiles are drawn changes only with the map; a restart keeps it.
    if (!view.drawGrid.builtFor(map.tableVersion))
        map_index_detail::indexDrawnTiles(map, view);
    view.drawGrid.forEachNear(
        {int64_t(map.camX), int64_t(map.camY), int64_t(map.camX) + kViewWidth, int64_t(map.camY) + kViewHeight}, draw);
    return true;
}

// Anything wholly outside the view would be clipped away; skipping it saves
// the work on large maps.
bool inView(const AnimPlayer& anim, int32_t x, int32_t y)
{
    return x < kViewWidth && y < kViewHeight && int64_t(x) + anim.cellW > 0 && int64_t(y) + anim.cellH > 0;
}

void drawInView(const AnimPlayer& anim, int32_t worldX, int32_t worldY, const Map& map)
{
    const int32_t x = wrapped(int64_t(worldX) - map.camX);
    const int32_t y = wrapped(int64_t(worldY) - map.camY);
    if (inView(anim, x, y))
        anim.drawAnim(x, y);
}

} // namespace

void drawWorld(const Map& map, MapView& view)
{
    if (!virtualScreen)
        return;
    drawBackground(map, view);
    if (map.mapTiles) {
        const auto drawTile = [&map](int32_t i) {
            const Tile& tile = map.mapTiles[i];
            drawInView(shownTileAnim(map, i), tile.top.x, tile.top.y, map);
        };
        // In table order either way, so overlapping tiles cover each other alike.
        if (!forEachTileInView(map, view, drawTile)) {
            for (int32_t i = 0; i < map.mapTileCount; ++i)
                drawTile(i);
        }
    }
    if (map.bonuses) {
        for (int32_t i = 0; i < map.bonusCount; ++i) {
            const Bonus& bonus = map.bonuses[i];
            if (bonus.alive)
                drawInView(shownBonusAnim(map, i), bonus.x, bonus.y, map);
        }
    }
    drawBall(ball);
    if (mapEnemies) {
        for (int32_t i = 0; i < mapEnemyCount; ++i)
            drawObject(mapEnemies[i]);
    }
    drawParticles(map.camX, map.camY);
}
