// Drawing helpers for the pictures made by code (backdrops, logos, the
// ending scene): true colours are put through an ordered dither onto the
// game palette, so gradients stay smooth with 256 entries.
#pragma once

#include "indexed_image.h"
#include "palette.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace assets {

struct ColourStop {
    double at; // 0..1
    Rgb colour;
};

Rgb mix(Rgb a, Rgb b, double t);
// The colour at `t` along stops sorted by `at`.
Rgb gradientAt(const std::vector<ColourStop>& stops, double t);

class Painter {
public:
    explicit Painter(IndexedImage& image) : image_(image) {}

    // Dithered: the palette entry for `c` at this pixel.
    void plot(int x, int y, Rgb c);
    // Plots with x wrapped into the picture width, for backdrops that
    // scroll and repeat sideways.
    void plotWrapped(int x, int y, Rgb c);
    void fill(Rgb c);
    void verticalGradient(int y0, int y1, const std::vector<ColourStop>& stops);
    void fillCircle(double cx, double cy, double r, Rgb c, bool wrap = false);
    // Fills every pixel for which `shade` returns a colour (alpha < 0.5 skips).
    void fillShaded(const std::function<bool(int x, int y, Rgb& out)>& shade);

    IndexedImage& image() { return image_; }

private:
    IndexedImage& image_;
};

// A deterministic pseudo-random source, so that every build draws the
// same pictures.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next();
    double unit();             // 0 <= x < 1
    int range(int lo, int hi); // both ends included
private:
    uint32_t state_;
};

// Smooth periodic noise in 0..1 along x with the given period in pixels,
// for skylines and dunes that join up when the picture repeats.
double periodicNoise(double x, int period, uint32_t seed, int octaves = 3);
// The same over the plane, for clouds and surf: periodic along x, with
// `cells` square cells across the period in the first octave (as high
// along y as they are wide) and twice as many in each further one.
double periodicNoise2d(double x, double y, int period, uint32_t seed, int octaves = 3, int cells = 4);

} // namespace assets
