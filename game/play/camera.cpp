#include "play/camera.h"

#include "data/map_units.h"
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

void stepMap(PlayState& s, const Map& map)
{
    if (!s.lockX)
        s.camX = truncateToInt(s.ball.x - kHalfViewWidth);
    if (!s.lockY)
        s.camY = truncateToInt(s.ball.y - kHalfViewHeight);
    s.camX = keptInMap(s.camX, map.width, kViewCellsWide);
    s.camY = keptInMap(s.camY, map.height, kViewCellsHigh);

    stepMapAnims(s);
    stepParticles(s.particles);
}

void toggleFreeLook(PlayState& s)
{
    s.freeLook = !s.freeLook;
    s.lockX = s.freeLook;
    s.lockY = s.freeLook;
}

void endFreeLook(PlayState& s)
{
    s.freeLook = false;
    s.lockX = false;
    s.lockY = false;
}
