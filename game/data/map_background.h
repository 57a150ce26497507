// The stage backdrop: one 320 x 240 picture repeated along the whole map.
#pragma once

#include <allegro.h>

#include <cstdint>

// A black strip of 16 * widthCells x 240 pixels with the picture's top-left
// 320 x 240 pixels copied at x 0, 320, 640, ...; the last copy is cut at the
// right end. A null picture leaves the strip black. Null when the strip
// cannot be created.
BITMAP* buildBackgroundStrip(BITMAP* picture, int32_t widthCells);
