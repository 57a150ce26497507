// Translucent drawing, the one way the game darkens a picture (fades, dimmed
// screens, boxes). In 8-bit builds it goes through the 50 % translucency
// table whatever alpha is asked for.
#pragma once

#include <allegro.h>

// Draws `sprite` over `target` at (x, y) with the translucent blender
// (255, 255, 255, alpha). Pixels of the mask colour are left out, so in
// 8-bit builds a black sprite must not use palette index 0 (see makeBlackBitmap).
// Draws nothing when a bitmap is missing, the depths differ or an 8-bit build
// has no table yet.
void drawTranslucent(BITMAP* target, BITMAP* sprite, int x, int y, int alpha);

// A bitmap of the current colour depth filled with black by colour, never by
// index 0: translucent drawing would leave index 0 out as the mask colour.
// Null when it cannot be created.
BITMAP* makeBlackBitmap(int w, int h);
