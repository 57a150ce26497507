/*
 * Draws true-colour shapes onto an indexed picture through Painter. Every drawing method ends in
 * plot, which adds a 4x4 ordered-dither offset and stores the nearest palette entry. gradientAt
 * and mix interpolate each channel between sorted colour stops. Dice is a seeded xorshift
 * generator. periodicNoise and periodicNoise2d use it to build value noise whose knots wrap around
 * a period along x, summing octaves of halving weight.
 */
#include "painter.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// 4x4 Bayer matrix, thresholds 0..15.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr double kDitherSpread = 22.0;

uint8_t clampChannel(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

} // namespace

Rgb mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {clampChannel(a.r + (b.r - a.r) * t), clampChannel(a.g + (b.g - a.g) * t),
            clampChannel(a.b + (b.b - a.b) * t)};
}

Rgb gradientAt(const std::vector<ColourStop>& stops, double t)
{
    if (t <= stops.front().at)
        return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            double span = stops[i].at - stops[i - 1].at;
            // Stops sharing one `at` give a zero span, and then the later stop's colour is taken.
            // Example: stops at 0, 0.5 and 1 with t = 0.75 give i = 2 and a fraction of 0.5, so
            // the result is halfway between the last two colours.
            return mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1.0);
        }
    }
    return stops.back().colour;
}

void Painter::plot(int x, int y, Rgb c)
{
    if (!image_.contains(x, y))
        return;
    // Bayer value 0 gives d = -0.46875 and value 15 gives +0.46875. The same offset goes to all
    // three channels, so only brightness is dithered, never hue.
    double d = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
    Rgb shifted{clampChannel(c.r + d * kDitherSpread), clampChannel(c.g + d * kDitherSpread),
                clampChannel(c.b + d * kDitherSpread)};
    image_.at(x, y) = nearestColour(shifted);
}

void Painter::plotWrapped(int x, int y, Rgb c)
{
    int w = image_.width;
    // The double modulo also handles negative x: x = -1 with w = 320 gives -1, then 319. y is
    // passed on unwrapped.
    plot(((x % w) + w) % w, y, c);
}

void Painter::fill(Rgb c)
{
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x)
            plot(x, y, c);
}

void Painter::verticalGradient(int y0, int y1, const std::vector<ColourStop>& stops)
{
    for (int y = std::max(0, y0); y < std::min(image_.height, y1); ++y) {
        // The band's first row gets t = 0 and row y1 - 1 gets t = 1. Rows clipped off by the
        // picture still count from y0, so a partly visible band keeps its colours in place. A
        // one-row band uses t = 0.
        Rgb c = gradientAt(stops, y1 - y0 > 1 ? double(y - y0) / double(y1 - y0 - 1) : 0.0);
        for (int x = 0; x < image_.width; ++x)
            plot(x, y, c);
    }
}

void Painter::fillCircle(double cx, double cy, double r, Rgb c, bool wrap)
{
    // Scans the bounding square and keeps the integer points within r of the centre; on the
    // boundary counts as inside.
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            double dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > r * r)
                continue;
            if (wrap)
                plotWrapped(x, y, c);
            else
                plot(x, y, c);
        }
}

void Painter::fillShaded(const std::function<bool(int, int, Rgb&)>& shade)
{
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) {
            // Rgb's members default to zero, so c is black if shade sets nothing.
            Rgb c;
            if (shade(x, y, c))
                plot(x, y, c);
        }
}

uint32_t Dice::next()
{
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Keeps the top 24 bits of next() and divides by 2^24, so the result lies in [0, 1).
double Dice::unit() { return (next() >> 8) / double(1u << 24); }

int Dice::range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

double periodicNoise(double x, int period, uint32_t seed, int octaves)
{
    double total = 0, weight = 0, amplitude = 1;
    int knots = 4;
    for (int o = 0; o < octaves; ++o) {
        // Each octave is seeded from seed and its own index, so the same arguments always give the
        // same knots.
        Dice dice(seed * 31u + uint32_t(o) * 977u);
        std::vector<double> values(static_cast<size_t>(knots));
        for (double& v : values)
            v = dice.unit();
        double pos = x / period * knots;
        // Wraps pos into [0, knots), so x and x + period fall on the same spot.
        pos -= std::floor(pos / knots) * knots;
        int i = int(std::floor(pos));
        double f = pos - i;
        // Smoothstep eases between neighbouring knots so the curve has no corners. Indexing with
        // (i + 1) % knots links the last knot back to the first, which closes the loop.
        double s = f * f * (3 - 2 * f);
        double a = values[size_t(i % knots)], b = values[size_t((i + 1) % knots)];
        total += amplitude * (a + (b - a) * s);
        weight += amplitude;
        amplitude *= 0.5;
        knots *= 2;
    }
    // Dividing by the summed amplitudes (1.75 for three octaves) keeps the result a weighted
    // average of knot values, inside [0, 1).
    return total / weight;
}

double periodicNoise2d(double x, double y, int period, uint32_t seed, int octaves, int cells)
{
    // Knot values come from hashing seed, column and row, so no table is stored. j is never
    // wrapped, so the noise repeats only along x.
    auto knot = [](uint32_t seed, int i, int j) {
        uint32_t h = seed * 0x9E3779B1u ^ uint32_t(i) * 0x85EBCA77u ^ uint32_t(j) * 0xC2B2AE3Du;
        return Dice(h).unit();
    };
    double total = 0, weight = 0, amplitude = 1;
    int knots = cells;
    for (int o = 0; o < octaves; ++o) {
        const double cell = double(period) / knots;
        double px = x / cell, py = y / cell;
        px -= std::floor(px / knots) * knots;
        int i = int(std::floor(px)), j = int(std::floor(py));
        double fx = px - i, fy = py - j;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const uint32_t s = seed * 31u + uint32_t(o) * 977u;
        const int i1 = (i + 1) % knots;
        double top = knot(s, i, j) + (knot(s, i1, j) - knot(s, i, j)) * fx;
        double bottom = knot(s, i, j + 1) + (knot(s, i1, j + 1) - knot(s, i, j + 1)) * fx;
        total += amplitude * (top + (bottom - top) * fy);
        weight += amplitude;
        amplitude *= 0.5;
        knots *= 2;
    }
    return total / weight;
}

} // namespace assets
