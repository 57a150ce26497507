#include "play/tile_probe.h"

#include "data/map.h"
#include "platform/utilities.h"
#include "play/ball.h"
#include "play/float_to_int.h"
#include "play/pending_play.h"

namespace {

// The map edges block like solid tiles, half a ball beyond the outermost
// columns, but react to nothing.
bool beyondMapEdge(const GameObject& obj)
{
    const int64_t rightEdge = int64_t(currentMap.width) * 16 - 8;
    return obj.x <= -8.0f || double(obj.x) > double(rightEdge);
}

// Every tile is tested and every one touched reacts, so that one probe can
// set off a spring and a deadly tile together.
bool probe(Box Tile::*part, const Box& box, GameObject& obj)
{
    bool hit = beyondMapEdge(obj);
    const int32_t x = truncateToInt(float(box.x) + obj.x);
    const int32_t y = truncateToInt(float(box.y) + obj.y);
    if (currentMap.mapTiles) {
        for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
            const Box& tileBox = currentMap.mapTiles[i].*part;
            if (!tileBox.enabled)
                continue;
            if (rectsOverlap(x, y, box.w, box.h, tileBox.x, tileBox.y, tileBox.w, tileBox.h)) {
                pending::touchTile(i, obj);
                hit = true;
            }
        }
    }
    // The ball meets pick-ups and enemies on every probe, whatever the tiles say.
    if (&obj == &ball) {
        pending::collectBonuses(ball);
        pending::collideEnemies(ball);
    }
    return hit;
}

} // namespace

bool hitsTileBody(const Box& box, GameObject& obj) { return probe(&Tile::body, box, obj); }

bool hitsTileTop(const Box& box, GameObject& obj) { return probe(&Tile::top, box, obj); }
