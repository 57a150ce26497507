#include "play/camera.h"

#include "data/map_units.h"
#include "play/ball.h"
#include "play/float_to_int.h"
#include "play/map_anims.h"
#include "play/particles.h"

namespace {

// The ball sits in the middle of the 320 x 240 view.
constexpr float kHalfViewWidth = 160;
constexpr float kHalfViewHeight = 120;
constexpr int32_t kViewCellsWide = 20;
constexpr int32_t kViewCellsHigh = 15;

// Below 0 first, then beyond the far edge, so that a map narrower than the
// view is shown from its far edge.
int32_t keptInMap(int32_t cam, int32_t mapCells, int32_t viewCells)
{
    const int32_t furthest = wrapped((int64_t(mapCells) - viewCells) * kCellPixels);
    if (cam < 0)
        return 0;
    if (cam > furthest)
        return furthest;
    return cam;
}

} // namespace

void stepMap(Map& map)
{
    if (!map.lockX)
        map.camX = truncateToInt(ball.x - kHalfViewWidth);
    if (!map.lockY)
        map.camY = truncateToInt(ball.y - kHalfViewHeight);
    map.camX = keptInMap(map.camX, map.width, kViewCellsWide);
    map.camY = keptInMap(map.camY, map.height, kViewCellsHigh);

    stepMapAnims(map);
    stepParticles();
}

void toggleFreeLook(Map& map)
{
    map.freeLook = !map.freeLook;
    map.lockX = map.freeLook;
    map.lockY = map.freeLook;
}

void endFreeLook(Map& map)
{
    map.freeLook = false;
    map.lockX = false;
    map.lockY = false;
}
