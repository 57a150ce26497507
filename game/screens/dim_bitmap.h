// Half brightness for the pictures behind lists, help and notices.
#pragma once

#include <allegro.h>

// Darkens `b` in place by drawing the black overlay over it at 50 %.
void dimBitmap(BITMAP* b);
