#include "play/tile_contact.h"

#include "common/map_format.h"
#include "data/map.h"
#include "platform/utilities.h"
#include "play/camera.h"
#include "play/float_to_int.h"
#include "play/particles.h"
#include "play/step_events.h"
#include "resources/sound_effects.h"

#include <algorithm>

namespace {

constexpr int32_t kTeleportSparks = 25;
constexpr int32_t kSparkLife = 60;

void spring(PlayState& s, const Tile& tile, GameObject& obj)
{
    reportSound(s, SND_JUMP);
    obj.jumping = true;
    obj.falling = false;
    obj.onGround = false;
    obj.jumpSpeed = tile.flag1;
}

// A marker turns an object once; it turns it again only after another marker has.
void turn(int32_t tileIndex, GameObject& obj)
{
    if (obj.lastTurnTile == tileIndex)
        return;
    obj.lastTurnTile = tileIndex;
    obj.direction = -obj.direction;
}

// The target comes unchecked from the map file. One outside the map would
// leave the ball stuck beyond the edge or falling to its death, so it is
// held to the nearest place where the whole ball is inside the map.
float heldInMap(float target, int32_t cells)
{
    const float last = float(std::max<int64_t>(0, int64_t(cells) * 16 - 16));
    return std::clamp(target, 0.0f, last);
}

// The fades are asked for in the middle of the ball's motion, each with the
// world as it is then, so the world is seen going dark where the ball was,
// the camera jumping and the world coming back where it is now.
void teleport(PlayState& s, const Tile& tile, GameObject& b)
{
    reportSound(s, SND_TELEPORT);
    reportWorldFade(s, PlayEvent::Kind::fadeWorldToBlack);
    b.x = heldInMap(tile.flag1, currentMap.width);
    b.y = heldInMap(tile.flag2, currentMap.height);
    b.jumping = false;
    b.falling = false;
    b.fallSpeed = 0;
    b.jumpSpeed = 0;
    b.vx = 0;
    stepMap(s, currentMap);
    reportSound(s, SND_TELEPORT);
    reportWorldFade(s, PlayEvent::Kind::fadeInFromBlack);
    const int32_t x = truncateToInt(b.x + 8);
    const int32_t y = truncateToInt(b.y + 8);
    for (int32_t i = 0; i < kTeleportSparks; ++i) {
        const float vx = float(randomRange(s.random, -5, 5));
        const float vy = float(randomRange(s.random, -5, 5));
        spawnSpark(s.particles, x, y, Rgb{255, 255, 255}, vx, vy, kSparkLife);
    }
}

} // namespace

void touchTile(PlayState& s, int32_t tileIndex, GameObject& obj)
{
    if (!currentMap.mapTiles || tileIndex < 0 || tileIndex >= currentMap.mapTileCount)
        return;
    const Tile& tile = currentMap.mapTiles[tileIndex];
    const bool isBall = &obj == &s.ball;
    // tileTypeReacts lists these cases: probes skip every other type.
    switch (tile.type) {
    case pomrel::TILE_SPRING:
        spring(s, tile, obj);
        break;
    case pomrel::TILE_DEADLY:
        // The probes of a step go on after a death; an object dies once.
        if (!obj.alive)
            break;
        // Whatever touches it is counted as a lost ball, enemies included.
        reportBallLost(s, deathsByOther);
        obj.die(s);
        break;
    case pomrel::TILE_TURN:
        turn(tileIndex, obj);
        break;
    case pomrel::TILE_EXIT:
        if (isBall)
            s.stageClear = true;
        break;
    case pomrel::TILE_TELEPORT:
        if (isBall)
            teleport(s, tile, obj);
        break;
    default:
        break;
    }
}
