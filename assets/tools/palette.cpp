#include "palette.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

// The shades a ramp holds, bit s for shade s.
constexpr uint16_t shadeSpan(int first, int last)
{
    uint16_t m = 0;
    for (int s = first; s <= last; ++s)
        m = uint16_t(m | 1u << s);
    return m;
}
constexpr uint16_t without(uint16_t shades, std::initializer_list<int> left)
{
    for (int s : left)
        shades = uint16_t(shades & ~(1u << s));
    return shades;
}
constexpr uint16_t kAllShades = shadeSpan(0, kRampShades - 1);

struct Ramp {
    const char* name;
    double hue;        // degrees
    double saturation; // 0..1
    // The shades no picture uses are left out, and their entries hold the
    // dimmed tones below instead; a picture wanting one adds it back here
    // and gives up one of those.
    uint16_t shades = kAllShades;
};

// Enough hues for the stage themes, the sprites and the sunset; the ramps
// the backdrops use most keep every shade so that dithered gradients stay
// smooth.
constexpr Ramp kRamps[] = {
    {"red", 0, 0.80, shadeSpan(1, 14)},
    {"orange", 24, 0.85, shadeSpan(3, 15)},
    {"brown", 28, 0.45, shadeSpan(1, 14)},
    {"sand", 38, 0.55, shadeSpan(2, 14)},
    {"gold", 48, 0.90, without(shadeSpan(2, 15), {3, 5})},
    {"lime", 80, 0.65, without(shadeSpan(3, 13), {4, 6, 7, 8, 9, 10, 12})},
    {"green", 120, 0.60, without(shadeSpan(1, 13), {10, 12})},
    {"teal", 165, 0.60, without(shadeSpan(1, 9), {2, 4, 6, 7, 8})},
    {"cyan", 188, 0.75, without(kAllShades, {2, 3, 6, 11, 13, 14})},
    {"sky", 205, 0.70},
    {"blue", 228, 0.70},
    {"indigo", 250, 0.55, without(shadeSpan(0, 13), {8, 10})},
    {"violet", 280, 0.55, without(shadeSpan(0, 14), {12})},
    {"pink", 330, 0.70, without(shadeSpan(0, 13), {2, 3, 7, 10, 11, 12})},
};
constexpr int kRampCount = sizeof(kRamps) / sizeof(kRamps[0]);
constexpr bool holds(const Ramp& r, int shade) { return shade >= 0 && shade < kRampShades && (r.shades >> shade & 1); }
constexpr int shadesBelow(const Ramp& r, int shade) { return std::popcount(unsigned(r.shades & ((1u << shade) - 1))); }
constexpr int rampFirst(int ramp)
{
    int first = 20; // after black, white, yellow, grey and grey1..grey15
    for (int i = 0; i < ramp; ++i)
        first += std::popcount(unsigned(kRamps[i].shades));
    return first;
}
constexpr int rampEntry(int ramp, int shade) { return rampFirst(ramp) + shadesBelow(kRamps[ramp], shade); }
constexpr int kGreyFirst = 5; // grey1..grey15

// Dimmed screens draw black at 50 % over the picture, and 8-bit builds show
// the result as the entry the graphics library finds nearest, by a measure
// that weighs green far above blue. The half of a colour often has no entry
// of its hue and saturation: light colours halve into muted tones no ramp
// holds, and some dark blues and violets fall between shades where the
// measure prefers a neighbour of another hue. A dimmed sky would turn grey,
// an orange mauve. So each colour listed here gets its half as an entry of
// its own, exactly where the 8-bit table looks for it. The backdrops' colours
// come first (the dimmed-colour test holds them to tight bounds and names any
// still missing); the rest keep sprites and tiles in their colours on the
// pause screen, under the boxes and through the fades. The palette is full:
// a new colour to halve takes the entry of one that needs it less, or of a
// shade a ramp leaves out. The pictures never pick these entries themselves,
// or their own halves would need entries in turn.
constexpr const char* kHalvedColours[] = {
    "violet14", "brown10", "gold10",   "orange12", "red10",   "pink5",    "sky13",    "sand12",   "orange4",
    "blue11",   "blue12",  "blue13",   "violet2",  "indigo2", "brown8",   "blue2",    "sky14",    "sky4",
    "orange9",  "sky2",    "brown6",   "blue14",   "brown9",  "cyan9",    "sand14",   "gold13",   "violet11",
    "gold8",    "lime3",   "violet13", "sand11",   "pink13",  "red13",    "sky11",    "orange13", "sand9",
    "red11",    "grey3",   "sky15",    "gold6",    "orange3", "red14",    "grey11",   "gold4",    "green9",
    "teal5",    "red1",    "cyan5",    "cyan7",    "cream",   "sand2",    "violet10", "indigo9",  "yellow",
    "cyan12",   "green11", "green13",  "sand4",    "gold2",   "orange11", "orange8",  "sky0",     "blue10",
    "gold9",    "sky9",    "blue8",    "sky12",    "sky8",    "indigo0",  "orange10", "red12",    "grey13",
};
constexpr int kDimFirst = rampFirst(kRampCount);
constexpr int kDimCount = int(std::size(kHalvedColours));
constexpr int kExtraFirst = kDimFirst + kDimCount;

struct Extra {
    const char* name;
    Rgb colour;
};
constexpr Extra kExtras[] = {
    {"cream", {255, 255, 160}},
    {"navy", {0, 0, 128}},
    {"azure", {128, 192, 255}},
};
static_assert(kExtraFirst + std::size(kExtras) == kPaletteSize);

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

// The colour the 8-bit translucency table looks for when it draws black at
// 50 % over `c`: it holds the palette at six bits a channel and halves
// each, rounding down. Written back at eight bits, in the middle of that
// six-bit step.
Rgb halfAsTheTableSeesIt(Rgb c)
{
    auto half = [](uint8_t v) { return static_cast<uint8_t>(v / 8 * 4 + 2); };
    return {half(c.r), half(c.g), half(c.b)};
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
            if (!holds(kRamps[r], i))
                continue;
            double l = 0.06 + 0.88 * i / (kRampShades - 1);
            p[rampEntry(r, i)] = fromHsl(kRamps[r].hue, kRamps[r].saturation, l);
        }
    }
    for (int e = 0; e < int(std::size(kExtras)); ++e)
        p[size_t(kExtraFirst + e)] = kExtras[e].colour;
    int i = kDimFirst;
    for (const char* name : kHalvedColours) {
        const std::optional<uint8_t> source = namedColour(name);
        if (!source || (*source >= kDimFirst && *source < kExtraFirst))
            throw std::logic_error(std::string("no colour ") + name + " to halve");
        p[size_t(i++)] = halfAsTheTableSeesIt(p[*source]);
    }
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
    for (int i = 0; i < static_cast<int>(std::size(kExtras)); ++i) {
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
            return holds(kRamps[r], shade) ? std::optional(static_cast<uint8_t>(rampEntry(r, shade))) : std::nullopt;
    }
    return std::nullopt;
}

uint8_t nearestColour(Rgb c)
{
    const auto& p = gamePalette();
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < kPaletteSize; ++i) {
        if (i >= kDimFirst && i < kDimFirst + kDimCount)
            continue;
        int d = distance2(c, p[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<uint8_t>(best);
}

} // namespace assets
