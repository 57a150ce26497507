/*
 * Runs the scene fades through one frame loop: each logic step moves alpha by a fixed amount, and
 * each frame redraws the picture before laying overlayBitmap over virtualScreen at that alpha.
 * fadeOut draws a snapshot taken at its start, and the world fades redraw the unchanging play
 * state.
 */
#include "screens/fades.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/frame_loop.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/play_state.h"
#include "play/world_drawing.h"
#include "resources/game_graphics.h"
#include "screens/screen_snapshot.h"

#include <allegro.h>

namespace {

constexpr int kAlphaStep = 12;

void drawWorldAndCounters(const PlayState& world)
{
    drawWorld(world, currentMap, currentMapView);
    drawCounters(world.progress);
}

} // namespace

void fadeOverPicture(const std::function<void()>& drawPicture, int startAlpha, int alphaStep)
{
    int alpha = startAlpha;
    runFrameLoop(
        [&] {
            alpha += alphaStep;
            // From 0 going up by 12, alpha runs 12, 24 … 252 and 264 ends it; from 255 going down,
            // it runs 243 … 3 and -9 ends it.
            return alpha < 0 || alpha >= 255;
        },
        [&] {
            drawPicture();
            drawTranslucent(virtualScreen, overlayBitmap, 0, 0, alpha);
        });
}

void fadeOut()
{
    BITMAP* snapshot = snapshotOfVirtualScreen();
    fadeOverPicture(
        [snapshot] {
            if (snapshot)
                blit(snapshot, virtualScreen, 0, 0, 0, 0, 320, 240);
        },
        0, kAlphaStep);
    // Freed only after the loop, since the draw lambda blits it every frame.
    if (snapshot)
        destroy_bitmap(snapshot);
}

void fadeWorldToBlack(const PlayState& world)
{
    fadeOverPicture([&world] { drawWorldAndCounters(world); }, 0, kAlphaStep);
}

void fadeInFromBlack(const PlayState& world)
{
    fadeOverPicture([&world] { drawWorldAndCounters(world); }, 255, -kAlphaStep);
}
