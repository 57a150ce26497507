// The contact probes that motion runs for every pixel moved: a box of an
// object, placed at the object's position, against the solid tiles of the
// current map and its left and right edges.
#pragma once

#include "data/box.h"
#include "play/play_state.h"

// Against each tile's body (everything below its top line).
bool hitsTileBody(PlayState& s, GameObject& obj, ObjectBox box);
// Against each tile's one-pixel top line.
bool hitsTileTop(PlayState& s, GameObject& obj, ObjectBox box);
