// Colour measures the picture tests share: sRGB channels in linear light
// and the CIE L*a*b* space, where a distance of about 10 is a difference
// anyone sees at a glance.
#pragma once

#include <cmath>

namespace assets_test {

inline double linearChannel(int channel)
{
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

inline double relativeLuminance(int r, int g, int b)
{
    return 0.2126 * linearChannel(r) + 0.7152 * linearChannel(g) + 0.0722 * linearChannel(b);
}

struct Lab {
    double l, a, b;
};

// D65 white.
inline Lab toLab(int r, int g, int b)
{
    const double lr = linearChannel(r), lg = linearChannel(g), lb = linearChannel(b);
    const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double y = relativeLuminance(r, g, b);
    const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double labDistance(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

} // namespace assets_test
