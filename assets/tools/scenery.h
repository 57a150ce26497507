// Pieces of scenery the 320x240 backdrops share: stars, ridges, clouds and
// palms. Everything wraps at the left and right edges, as the backdrops do.
#pragma once

#include "painter.h"

#include <algorithm>
#include <cmath>

namespace assets {

inline constexpr int kBackdropWidth = 320;
inline constexpr int kBackdropHeight = 240;
inline constexpr double kPi = 3.14159265358979323846;

// Stars: single pixels of white or grey in the band [y0, y1).
void scatterStars(IndexedImage& img, uint32_t seed, int count, int y0, int y1);

// A ridge: everything below `height(x)` takes a colour from `shade`
// (given x and the depth below the ridge line).
template <class Height, class Shade>
void ridge(Painter& p, Height height, Shade shade)
{
    for (int x = 0; x < kBackdropWidth; ++x) {
        double h = height(x);
        for (int y = std::max(0, int(std::ceil(h))); y < kBackdropHeight; ++y)
            p.plot(x, y, shade(x, y - h));
    }
}

// A heap of round puffs centred on (cx, cy), each with a shadow below it.
void cloud(Painter& p, Dice& dice, double cx, double cy, double size, Rgb light, Rgb shadow);

struct PalmColours {
    Rgb trunk, trunkDark, leaf, leafDark, nuts;
};
inline constexpr PalmColours kSunlitPalm{{120, 80, 40}, {80, 50, 25}, {40, 150, 60}, {20, 90, 40}, {90, 60, 30}};

// A palm growing up from (baseX, baseY), its crown `lean` pixels sideways.
void palm(Painter& p, double baseX, double baseY, double height, double lean, const PalmColours& colours = kSunlitPalm);

} // namespace assets
