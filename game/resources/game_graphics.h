// The game's own pictures and animation sheets, loaded once at start-up and
// destroyed by freeMap at shutdown. Maps bind their pick-ups and enemies to
// the sheets loaded here.
#pragma once

#include <allegro.h>

extern BITMAP* ballBitmap;
extern BITMAP* enemy1Bitmap;
extern BITMAP* enemy2Bitmap;
extern BITMAP* enemy3Bitmap;
extern BITMAP* goldBitmap;
extern BITMAP* gold2Bitmap;
extern BITMAP* timeBitmap;
extern BITMAP* cupBitmap;
extern BITMAP* cup2Bitmap;
extern BITMAP* lifeBitmap;
// 320x240, black; every fade and every dimmed screen draws it translucently
// over the picture.
extern BITMAP* overlayBitmap;
extern BITMAP* gameOverBitmap;
extern BITMAP* logoBitmap;
extern BITMAP* menuBackground;
extern BITMAP* boxBitmap;

// The completion song, the bitmaps and the global animation lists. A file
// that does not load leaves its bitmap null (nothing is drawn from it).
void loadGameGraphics();
