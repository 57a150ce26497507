// A line of text with a drop shadow, in the graphics library's own font.
#pragma once

#include <allegro.h>

// Centred on x: black at (x, y), then white at (x + 2, y - 2); the background
// shows through.
void drawShadowText(BITMAP* bitmap, const char* text, int x, int y);
