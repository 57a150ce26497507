#include "screens/dim_bitmap.h"

#include "platform/translucency.h"
#include "play/game_graphics.h"

void dimBitmap(BITMAP* b) { drawTranslucent(b, overlayBitmap, 0, 0, 128); }
