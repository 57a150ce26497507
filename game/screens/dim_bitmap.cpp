/*
 * Halves a picture's brightness by blending the shared overlay over it at alpha 128.
 */
#include "screens/dim_bitmap.h"

#include "platform/picture.h"
#include "platform/translucency.h"
#include "resources/game_graphics.h"

void dimBitmap(BITMAP* b) { drawTranslucent(b, overlayBitmap, 0, 0, 128); }

BITMAP* loadDimmedPicture(const std::string& name)
{
    BITMAP* picture = loadPicture(name);
    dimBitmap(picture);
    return picture;
}
