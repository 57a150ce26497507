#include "group_backdrops.h"

#include "scenery.h"

#include <cmath>

namespace assets {
namespace {

constexpr int kW = kBackdropWidth;
constexpr int kH = kBackdropHeight;

void crescentMoon(Painter& p, double cx, double cy, double r)
{
    p.fillShaded([&](int x, int y, Rgb& c) {
        double lit = std::hypot(x - cx, y - cy), shadow = std::hypot(x - cx - r * 0.45, y - cy + r * 0.2);
        if (lit > r || shadow < r * 0.85)
            return false;
        c = lit > r - 1.2 ? Rgb{200, 200, 170} : Rgb{245, 240, 205};
        return true;
    });
}

// A cottage on the hill, its windows still lit.
void cottage(Painter& p, int x, int ground)
{
    const Rgb wall{20, 30, 44}, glow{255, 205, 100};
    for (int r = 9; r >= 3; --r)
        p.fillCircle(x + 6, ground - 6, r, mix(Rgb{26, 40, 52}, Rgb{110, 90, 60}, (9 - r) / 12.0), true);
    for (int dy = 0; dy < 9; ++dy)
        for (int dx = 0; dx < 13; ++dx)
            p.plotWrapped(x + dx, ground - dy, wall);
    for (int dy = 0; dy < 7; ++dy)
        for (int dx = dy - 1; dx <= 14 - dy; ++dx)
            p.plotWrapped(x + dx, ground - 9 - dy, wall);
    for (int dy = 0; dy < 4; ++dy)
        p.plotWrapped(x + 10, ground - 14 - dy, wall);
    for (int wx : {2, 8})
        for (int dy = 3; dy < 6; ++dy)
            for (int dx = 0; dx < 3; ++dx)
                p.plotWrapped(x + wx + dx, ground - dy, glow);
}

// A row of pines standing on a line that rises and falls with `base`,
// leaving the columns around `clearX` free.
template <class Base>
void pines(Painter& p, Dice& dice, int count, double height, Base base, Rgb colour, double clearX)
{
    for (int i = 0; i < count; ++i) {
        double cx = (i + dice.unit() * 0.8) * kW / count;
        double h = height * (0.7 + 0.5 * dice.unit());
        if (std::fabs(std::remainder(cx - clearX, double(kW))) < 22)
            continue;
        double foot = base(cx);
        for (int y = int(foot - h); y <= int(foot); ++y) {
            double t = (y - (foot - h)) / h;
            // Three tiers, each widening downwards.
            double tier = std::fmod(t * 3, 1.0);
            double half = (0.12 + 0.22 * t) * h * (0.45 + 0.55 * tier);
            for (int x = int(cx - half); x <= int(cx + half); ++x)
                p.plotWrapped(x, y, colour);
        }
    }
}

} // namespace

IndexedImage lastLightBackdrop()
{
    // The sky keeps a pale band of afterglow at the horizon; above it the
    // night is deep enough for the white counters and stage names.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(
        0, 166,
        {{0, {6, 8, 26}}, {0.5, {16, 26, 62}}, {0.78, {30, 62, 94}}, {0.9, {70, 120, 122}}, {1, {215, 165, 95}}});
    scatterStars(img, 97, 90, 0, 120);
    crescentMoon(p, 96, 46, 12);
    ridge(
        p, [](int x) { return 138 + 30 * periodicNoise(x, kW, 91, 3); },
        [](int, double d) {
            return mix(Rgb{30, 42, 72}, Rgb{20, 30, 56}, d / 30);
        });
    auto hill = [](double x) { return 178 + 12 * std::sin(x * 2 * kPi / kW + 0.8) + 5 * periodicNoise(x, kW, 92); };
    ridge(
        p, [&](int x) { return hill(x); },
        [](int, double d) {
            return mix(Rgb{20, 36, 48}, Rgb{12, 22, 32}, d / 40);
        });
    // The cottage stands on the crest of the hill, where no pine hides it.
    const int home = 199;
    Dice dice(93);
    pines(
        p, dice, 9, 34, [&](double x) { return hill(x) + 6; }, Rgb{14, 28, 36}, home);
    cottage(p, home - 6, int(hill(home)) + 2);
    pines(
        p, dice, 7, 52, [](double x) { return 232 + 4 * std::sin(x * 0.05); }, Rgb{6, 14, 20}, home);
    // Fireflies over the wood.
    for (int i = 0; i < 36; ++i) {
        int x = dice.range(0, kW - 1), y = dice.range(160, kH - 6);
        p.plotWrapped(x, y, Rgb{235, 235, 120});
        if (i % 3 == 0)
            p.plotWrapped(x + 1, y, Rgb{120, 140, 60});
    }
    return img;
}

} // namespace assets
