#include "data/map_background.h"

#include "data/map_units.h"

BITMAP* buildBackgroundStrip(BITMAP* picture, int32_t widthCells)
{
    BITMAP* strip = create_bitmap(backgroundWidthFor(widthCells), kViewHeight);
    if (!strip)
        return nullptr;
    // A new bitmap holds garbage, which would show wherever the picture
    // does not reach.
    clear_to_color(strip, makecol(0, 0, 0));
    if (picture) {
        const int32_t copies = backgroundCopiesFor(widthCells);
        for (int32_t i = 0; i < copies; ++i)
            blit(picture, strip, 0, 0, i * kViewWidth, 0, kViewWidth, kViewHeight);
    }
    return strip;
}
