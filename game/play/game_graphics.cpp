/*
 * Defines the shared overlay picture, null until start-up creates it.
 */
#include "play/game_graphics.h"

BITMAP* overlayBitmap = nullptr;
