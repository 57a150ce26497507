#include "palette.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

struct Ramp {
    const char* name;
    double hue;        // degrees
    double saturation; // 0..1
};

// Enough hues for the four stage themes, the sprites and the sunset; each
// with 16 shades so that dithered gradients stay smooth.
constexpr Ramp kRamps[] = {
    {"red", 0, 0.80},    {"orange", 24, 0.85},  {"brown", 28, 0.45},   {"sand", 38, 0.55},  {"gold", 48, 0.90},
    {"lime", 80, 0.65},  {"green", 120, 0.60},  {"teal", 165, 0.60},   {"cyan", 188, 0.75}, {"sky", 205, 0.70},
    {"blue", 228, 0.70}, {"indigo", 250, 0.55}, {"violet", 280, 0.55}, {"pink", 330, 0.70},
};
constexpr int kRampCount = sizeof(kRamps) / sizeof(kRamps[0]);
constexpr int kGreyFirst = 5;  // grey1..grey15
constexpr int kRampFirst = 20; // 14 ramps x 16 shades: 20..243
constexpr int kExtraFirst = kRampFirst + kRampCount * kRampShades;

struct Extra {
    const char* name;
    Rgb colour;
};
constexpr Extra kExtras[] = {
    {"red", {255, 0, 0}},      {"orange", {255, 128, 0}},     {"green", {0, 255, 0}},     {"blue", {0, 0, 255}},
    {"cyan", {0, 255, 255}},   {"cream", {255, 255, 160}},    {"amber", {255, 200, 0}},   {"navy", {0, 0, 128}},
    {"rose", {255, 128, 192}}, {"chartreuse", {128, 255, 0}}, {"azure", {128, 192, 255}}, {"umber", {128, 64, 0}},
};
static_assert(kExtraFirst + sizeof(kExtras) / sizeof(kExtras[0]) == kPaletteSize);

uint8_t channel(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

Rgb fromHsl(double h, double s, double l)
{
    double c = (1 - std::fabs(2 * l - 1)) * s;
    double hp = std::fmod(h, 360.0) / 60.0;
    double x = c * (1 - std::fabs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = c;
        g = x;
    } else if (hp < 2) {
        r = x;
        g = c;
    } else if (hp < 3) {
        g = c;
        b = x;
    } else if (hp < 4) {
        g = x;
        b = c;
    } else if (hp < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    double m = l - c / 2;
    return {channel(r + m), channel(g + m), channel(b + m)};
}

std::array<Rgb, kPaletteSize> buildPalette()
{
    std::array<Rgb, kPaletteSize> p{};
    p[kClear] = {255, 0, 255};
    p[kBlack] = {0, 0, 0};
    p[kWhite] = {255, 255, 255};
    p[kYellow] = {255, 255, 0};
    p[kGrey] = {100, 100, 100};
    for (int k = 1; k <= 15; ++k) {
        auto v = static_cast<uint8_t>(16 * k);
        p[kGreyFirst + k - 1] = {v, v, v};
    }
    for (int r = 0; r < kRampCount; ++r) {
        for (int i = 0; i < kRampShades; ++i) {
            double l = 0.06 + 0.88 * i / (kRampShades - 1);
            p[kRampFirst + r * kRampShades + i] = fromHsl(kRamps[r].hue, kRamps[r].saturation, l);
        }
    }
    int i = kExtraFirst;
    for (const Extra& e : kExtras)
        p[i++] = e.colour;
    return p;
}

int distance2(Rgb a, Rgb b)
{
    int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    // Green weighs most for the eye; enough to pick pleasant nearest entries.
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace

const std::array<Rgb, kPaletteSize>& gamePalette()
{
    static const std::array<Rgb, kPaletteSize> palette = buildPalette();
    return palette;
}

bool looksLikeMask(Rgb c) { return c.r >= 200 && c.g <= 60 && c.b >= 200; }

std::optional<uint8_t> namedColour(std::string_view name)
{
    if (name == "clear")
        return kClear;
    if (name == "black")
        return kBlack;
    if (name == "white")
        return kWhite;
    if (name == "yellow")
        return kYellow;
    if (name == "grey")
        return kGrey;
    for (int i = 0; i < static_cast<int>(sizeof(kExtras) / sizeof(kExtras[0])); ++i) {
        if (name == kExtras[i].name)
            return static_cast<uint8_t>(kExtraFirst + i);
    }
    // A ramp name followed by a shade number.
    size_t digits = name.find_first_of("0123456789");
    if (digits == std::string_view::npos || digits == 0)
        return std::nullopt;
    std::string_view base = name.substr(0, digits);
    int shade = 0;
    for (char ch : name.substr(digits)) {
        if (ch < '0' || ch > '9')
            return std::nullopt;
        shade = shade * 10 + (ch - '0');
        if (shade > 99)
            return std::nullopt;
    }
    if (base == "grey") {
        if (shade < 1 || shade > 15)
            return std::nullopt;
        return static_cast<uint8_t>(kGreyFirst + shade - 1);
    }
    if (shade >= kRampShades)
        return std::nullopt;
    for (int r = 0; r < kRampCount; ++r) {
        if (base == kRamps[r].name)
            return static_cast<uint8_t>(kRampFirst + r * kRampShades + shade);
    }
    return std::nullopt;
}

uint8_t rampColour(std::string_view ramp, int shade)
{
    shade = std::clamp(shade, 0, kRampShades - 1);
    if (ramp == "grey") {
        if (shade == 0)
            return kBlack;
        return static_cast<uint8_t>(kGreyFirst + std::min(shade, 15) - 1);
    }
    for (int r = 0; r < kRampCount; ++r) {
        if (ramp == kRamps[r].name)
            return static_cast<uint8_t>(kRampFirst + r * kRampShades + shade);
    }
    throw std::invalid_argument("unknown colour ramp " + std::string(ramp));
}

uint8_t nearestColour(Rgb c)
{
    const auto& p = gamePalette();
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < kPaletteSize; ++i) {
        int d = distance2(c, p[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

} // namespace assets
