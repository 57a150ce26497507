// The camera's step: it follows the ball on each axis that free look has not
// locked and stays inside the map; the map's animations and the particles
// move on with it.
#pragma once

#include "data/map.h"
#include "play/play_state.h"

void stepMap(PlayState& s, const Map& map);

// Free look locks the camera on both axes where it is, so that holding
// confirm can pan it.
void toggleFreeLook(PlayState& s);
void endFreeLook(PlayState& s);
