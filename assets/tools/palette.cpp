#include "palette.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

struct Ramp {
    const char* name;
    double hue;        // degrees
    double saturation; // 0..1
    // Coarse ramps, little used by the art, keep only the odd shades; an
    // even shade name gives the next lighter one.
    bool coarse = false;
};

// Enough hues for the stage themes, the sprites and the sunset; the ramps
// the backdrops use have 16 shades so that dithered gradients stay smooth.
constexpr Ramp kRamps[] = {
    {"red", 0, 0.80},         {"orange", 24, 0.85},  {"brown", 28, 0.45},       {"sand", 38, 0.55},  {"gold", 48, 0.90},
    {"lime", 80, 0.65, true}, {"green", 120, 0.60},  {"teal", 165, 0.60, true}, {"cyan", 188, 0.75}, {"sky", 205, 0.70},
    {"blue", 228, 0.70},      {"indigo", 250, 0.55}, {"violet", 280, 0.55},     {"pink", 330, 0.70},
};
constexpr int kRampCount = sizeof(kRamps) / sizeof(kRamps[0]);
constexpr int entriesOf(const Ramp& r) { return r.coarse ? kRampShades / 2 : kRampShades; }
constexpr int rampFirst(int ramp)
{
    int first = 20; // after black, white, yellow, grey and grey1..grey15
    for (int i = 0; i < ramp; ++i)
        first += entriesOf(kRamps[i]);
    return first;
}
constexpr int rampEntry(int ramp, int shade) { return rampFirst(ramp) + (kRamps[ramp].coarse ? shade / 2 : shade); }
constexpr int kGreyFirst = 5; // grey1..grey15

// Dimmed screens draw black at 50 % over the picture, and 8-bit builds show
// the result as the entry the graphics library finds nearest, by a measure
// that weighs green far above blue. The half of a colour often has no entry
// of its hue and saturation: light colours halve into muted tones no ramp
// holds, and some dark blues and violets fall between shades where the
// measure prefers a neighbour of another hue. A dimmed sky would turn grey,
// an orange mauve. So each colour listed here, one the backdrops use a lot,
// gets its half as an entry of its own, exactly where the 8-bit table looks
// for it. The list is what the dimmed-colour test needs, and that test names
// any backdrop colour still missing; with these the palette is full, so a
// new backdrop may have to trade an entry. The pictures never pick these
// themselves, or their own halves would need entries in turn.
constexpr const char* kHalvedColours[] = {
    "blue14",  "sand12",  "blue9",  "red10",  "gold10", "sky10",  "brown9",  "blue11", "violet2",
    "sand10",  "indigo2", "brown8", "blue2",  "sky4",   "brown6", "sky2",    "sky14",  "orange12",
    "orange9", "blue12",  "blue13", "grey11", "sky13",  "sand9",  "brown10",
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
        for (int i = kRamps[r].coarse ? 1 : 0; i < kRampShades; i += kRamps[r].coarse ? 2 : 1) {
            double l = 0.06 + 0.88 * i / (kRampShades - 1);
            p[rampEntry(r, i)] = fromHsl(kRamps[r].hue, kRamps[r].saturation, l);
        }
    }
    int i = kDimFirst;
    for (const char* name : kHalvedColours) {
        const std::optional<uint8_t> source = namedColour(name);
        if (!source || *source >= kDimFirst)
            throw std::logic_error(std::string("no ramp colour ") + name + " to halve");
        p[i++] = halfAsTheTableSeesIt(p[*source]);
    }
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
            return static_cast<uint8_t>(rampEntry(r, shade));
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
            return static_cast<uint8_t>(rampEntry(r, shade));
    }
    throw std::invalid_argument("unknown colour ramp " + std::string(ramp));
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
