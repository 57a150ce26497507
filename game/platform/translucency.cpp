/*
 * Draws translucently only when both bitmaps exist with the same depth and, in 8-bit builds, once
 * a colour map is set. makeBlackBitmap fills by makecol, so its black comes from the palette and
 * not from index 0.
 */
#include "platform/translucency.h"

void drawTranslucent(BITMAP* target, BITMAP* sprite, int x, int y, int alpha)
{
    if (!target || !sprite)
        return;
    const int depth = bitmap_color_depth(target);
    if (bitmap_color_depth(sprite) != depth)
        return;
    if (depth == 8 && !color_map)
        return;
    set_trans_blender(255, 255, 255, alpha);
    draw_trans_sprite(target, sprite, x, y);
}

BITMAP* makeBlackBitmap(int w, int h)
{
    BITMAP* b = create_bitmap(w, h);
    if (b)
        clear_to_color(b, makecol(0, 0, 0));
    return b;
}
