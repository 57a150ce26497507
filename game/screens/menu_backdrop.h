// The scrolling backdrop and the logo that the front-end screens draw behind
// their rows. The scroll position is one for all of them, so that the
// backdrop goes on where the previous screen left it.
#pragma once

#include <allegro.h>

#include <cstdint>

// 0..319: how far the backdrop has moved right.
extern int32_t menuScrollX;

// One pixel further each logic step, wrapping at 320.
void advanceMenuScroll();

// Fills virtualScreen with `picture` moved right by menuScrollX and wrapped
// round, drawn masked over black (so a missing picture leaves black).
void drawScrolledBackdrop(BITMAP* picture);

// Fills virtualScreen with `picture` as it stands (black when it is missing).
void drawBackdrop(BITMAP* picture);

// The menu backdrop loaded at start-up, scrolled.
void drawMenuBackdrop();

// The logo, masked, centred at y 40.
void drawMenuLogo();

// `picture` drawn masked and stretched by `grow` pixels on every side around
// its place at (x, y): the pulsing of the logo and of the credit lines.
void drawGrown(BITMAP* picture, int x, int y, int grow);

// The logo grown by `grow` around its usual place.
void drawPulsingLogo(int grow);
