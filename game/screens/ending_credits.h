// The credits that roll up over the ending: one picture the size of the
// screen, its lines centred, everything else transparent.
#pragma once

#include <allegro.h>

#include <span>

struct CreditLine {
    const char* text;
    int y;
};

std::span<const CreditLine> endingCreditLines();

// A new 320x240 picture of the current colour depth with the credit lines
// drawn in the game's font; null when it cannot be made. The caller frees it.
BITMAP* makeCreditsPicture();
