// The world of the current stage as the camera sees it, back to front: the
// background (scrolling at a quarter of the camera's speed), the tiles, the
// pick-ups not yet taken, the ball, the enemies and the particles.
#pragma once

#include "data/map.h"
#include "data/map_view.h"
#include "play/play_state.h"

// The world of `s` on `map`. The view's grid of where tiles are drawn is
// built here when the map's tables have changed since.
void drawWorld(const PlayState& s, const Map& map, MapView& view);
