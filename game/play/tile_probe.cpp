#include "play/tile_probe.h"

#include "data/map.h"
#include "data/map_index.h"
#include "play/bonus_pickup.h"
#include "play/enemy_contact.h"
#include "play/placed_box.h"
#include "play/tile_contact.h"

namespace {

// The map edges block like solid tiles, half a ball beyond the outermost
// columns, but react to nothing.
bool beyondMapEdge(const GameObject& obj)
{
    const int64_t rightEdge = int64_t(currentMap.width) * 16 - 8;
    return obj.x <= -8.0f || double(obj.x) > double(rightEdge);
}

// Every tile near the probe is tested, in table order, and every one touched
// reacts, so that one probe can set off a spring and a deadly tile together.
bool probe(PlayState& s, Box Tile::*part, ObjectBox box, GameObject& obj)
{
    bool hit = beyondMapEdge(obj);
    const PlacedBox probed = placedBox(obj.boxOf(box), obj);
    if (currentMap.mapTiles) {
        CellGrid::KeptAnswer& kept = obj.probeAnswers.of(box, part == &Tile::top);
        forEachTileMeeting(currentMap, part, probed.x, probed.y, probed.w, probed.h, &kept,
                           [&](int32_t i, int32_t type) {
                               // Most tiles only block: those are not looked up at all.
                               if (tileTypeReacts(type))
                                   touchTile(s, i, obj);
                               hit = true;
                           });
    }
    // The ball meets pick-ups and enemies on every probe, whatever the tiles say.
    if (&obj == &s.ball) {
        collectBonuses(s);
        collideEnemies(s);
    }
    return hit;
}

} // namespace

bool hitsTileBody(PlayState& s, GameObject& obj, ObjectBox box) { return probe(s, &Tile::body, box, obj); }

bool hitsTileTop(PlayState& s, GameObject& obj, ObjectBox box) { return probe(s, &Tile::top, box, obj); }
