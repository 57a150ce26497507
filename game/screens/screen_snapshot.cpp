/*
 * Copies the 320 x 240 virtualScreen into a new bitmap of its colour depth; the caller frees it
 * with destroy_bitmap.
 */
#include "screens/screen_snapshot.h"

#include "platform/video.h"

BITMAP* snapshotOfVirtualScreen()
{
    if (!virtualScreen)
        return nullptr;
    BITMAP* copy = create_bitmap_ex(bitmap_color_depth(virtualScreen), 320, 240);
    if (copy)
        blit(virtualScreen, copy, 0, 0, 0, 0, 320, 240);
    return copy;
}
