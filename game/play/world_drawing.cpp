#include "play/world_drawing.h"

#include "data/map_index.h"
#include "data/map_units.h"
#include "platform/video.h"
#include "play/map_anims.h"
#include "play/object_drawing.h"
#include "play/particles.h"

#include <allegro.h>

#include <algorithm>

namespace {

void drawBackground(int32_t camX, const MapView& view)
{
    if (!view.background) {
        clear_to_color(virtualScreen, makecol(0, 0, 0));
        return;
    }
    blit(view.background, virtualScreen, camX / 4, 0, 0, 0, kViewWidth, kViewHeight);
}

// Calls draw(i) for each tile that may show in the view at the map's camera,
// in table order; false when the tiles are not indexed by where they are
// drawn (then nothing is called).
template <typename Draw>
bool forEachTileInView(const PlayState& s, const Map& map, MapView& view, Draw&& draw)
{
    if (!tileAnimsShared(s))
        return false;
    // Where tiles are drawn changes only with the map; a restart keeps it.
    if (!view.drawGrid.builtFor(map.tableVersion))
        map_index_detail::indexDrawnTiles(map, view);
    view.drawGrid.forEachNear(
        {int64_t(s.camX), int64_t(s.camY), int64_t(s.camX) + kViewWidth, int64_t(s.camY) + kViewHeight}, draw);
    return true;
}

// Anything wholly outside the view would be clipped away; skipping it saves
// the work on large maps.
bool inView(const AnimPlayer& anim, int32_t x, int32_t y)
{
    return x < kViewWidth && y < kViewHeight && int64_t(x) + anim.cellW > 0 && int64_t(y) + anim.cellH > 0;
}

void drawInView(const AnimPlayer& anim, int32_t worldX, int32_t worldY, const PlayState& s)
{
    const int32_t x = wrapped(int64_t(worldX) - s.camX);
    const int32_t y = wrapped(int64_t(worldY) - s.camY);
    if (inView(anim, x, y))
        anim.drawAnim(x, y);
}

} // namespace

void drawWorld(const PlayState& s, const Map& map, MapView& view)
{
    if (!virtualScreen)
        return;
    drawBackground(s.camX, view);
    // The state's players stand for the map's tables only as far as they
    // match them one for one (a stage started on this map).
    const int32_t tiles = std::min(map.mapTiles ? map.mapTileCount : 0, int32_t(s.tileAnims.size()));
    if (tiles > 0) {
        const auto drawTile = [&](int32_t i) {
            if (i >= tiles)
                return;
            const Tile& tile = map.mapTiles[i];
            drawInView(shownTileAnim(s, i), tile.top.x, tile.top.y, s);
        };
        // In table order either way, so overlapping tiles cover each other alike.
        if (!forEachTileInView(s, map, view, drawTile)) {
            for (int32_t i = 0; i < tiles; ++i)
                drawTile(i);
        }
    }
    const int32_t bonuses =
        std::min({map.bonuses ? map.bonusCount : 0, int32_t(s.bonusAnims.size()), int32_t(s.bonusesAlive.size())});
    for (int32_t i = 0; i < bonuses; ++i) {
        const Bonus& bonus = map.bonuses[i];
        if (s.bonusesAlive[std::size_t(i)])
            drawInView(shownBonusAnim(s, i), bonus.x, bonus.y, s);
    }
    drawBall(s.ball, s.camX, s.camY);
    for (const Enemy& enemy : s.mapEnemies)
        drawObject(enemy, s.camX, s.camY);
    drawParticles(s.particles, s.camX, s.camY);
}
