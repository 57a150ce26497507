// The pictures the game shares between its screens, made once at start-up
// (loadGameGraphics) and freed at shutdown.
#pragma once

#include <allegro.h>

// 320x240, black; every fade and every dimmed screen draws it translucently
// over the picture.
extern BITMAP* overlayBitmap;
