/*
 * Draws shadowed text twice, centred, with a see-through background: first black, then white
 * offset up-right so it lands on top.
 */
#include "platform/shadow_text.h"

void drawShadowText(BITMAP* bitmap, const char* text, int x, int y)
{
    if (!bitmap)
        return;
    // The colours are built at the bitmap's own depth, so they come out right at any depth.
    const int depth = bitmap_color_depth(bitmap);
    textout_centre_ex(bitmap, font, text, x, y, makecol_depth(depth, 0, 0, 0), -1);
    textout_centre_ex(bitmap, font, text, x + 2, y - 2, makecol_depth(depth, 255, 255, 255), -1);
}
