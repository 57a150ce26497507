#include "group_backdrops.h"

#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace assets {
namespace {

constexpr int kW = kBackdropWidth;
constexpr int kH = kBackdropHeight;
constexpr int kHorizon = 164;

const Rgb kCloudDark{24, 28, 46}, kCloudLit{86, 98, 136}, kFlash{200, 214, 245};
constexpr double kBoltX = 236, kBoltY = 60;

Rgb skyAt(int y)
{
    return gradientAt({{0, {16, 18, 30}}, {0.6, {32, 36, 54}}, {1, {58, 66, 84}}}, y / double(kHorizon));
}

// How strongly the flash lights a point: full at the bolt's root, gone
// some eighty pixels off.
double flashAt(int x, int y)
{
    double dx = std::remainder(x - kBoltX, double(kW)), dy = y - kBoltY;
    return std::exp(-(dx * dx + dy * dy) / (2 * 34.0 * 34.0));
}

// A thick deck of cloud that breaks up towards the horizon: dark bellies,
// tops lit by the lightning.
void clouds(Painter& p)
{
    auto density = [](double x, double y) { return periodicNoise2d(x, y * 2.2, kW, 71, 5); };
    p.fillShaded([&](int x, int y, Rgb& c) {
        if (y > kHorizon)
            return false;
        double cover = 0.40 + 0.20 * y / kHorizon + (y > kHorizon - 20 ? (y - kHorizon + 20) * 0.02 : 0);
        double d = density(x, y);
        double flash = flashAt(x, y);
        if (d < cover) {
            c = mix(skyAt(y), kFlash, 0.15 * flash);
            return true;
        }
        double rise = density(x, y + 4) - density(x, y - 4);
        double lit = std::clamp(0.35 - rise * 6, 0.0, 1.0);
        c = mix(kCloudDark, kCloudLit, lit * std::clamp((d - cover) * 8, 0.3, 1.0));
        c = mix(c, kFlash, 0.6 * flash);
        return true;
    });
}

// A jagged bolt from the clouds down to the sea, with one fork.
void lightning(Painter& p)
{
    Dice dice(77);
    auto bolt = [&](double x, double y, double yEnd, double drift) {
        while (y < yEnd) {
            double nx = x + drift + dice.range(-3, 3);
            for (int s = 0; s < 5; ++s) {
                double t = s / 5.0;
                int px = int(std::lround(x + (nx - x) * t)), py = int(y) + s;
                p.plotWrapped(px - 1, py, Rgb{150, 160, 230});
                p.plotWrapped(px + 1, py, Rgb{150, 160, 230});
                p.plotWrapped(px, py, Rgb{255, 255, 255});
            }
            x = nx;
            y += 5;
        }
    };
    bolt(kBoltX, kBoltY, kHorizon, -0.6);
    bolt(kBoltX - 8, kBoltY + 30, kBoltY + 62, 1.4);
}

// Rocky islands low on the sea, their palms bent by the wind.
void islands(Painter& p)
{
    const PalmColours windswept{{46, 40, 44}, {30, 26, 34}, {34, 58, 58}, {22, 38, 44}, {40, 34, 40}};
    struct Rock {
        double x, w, h;
    };
    for (Rock r : {Rock{62, 48, 18}, Rock{150, 20, 9}, Rock{278, 34, 13}}) {
        for (int dx = -int(r.w); dx <= int(r.w); ++dx) {
            double u = dx / r.w;
            double h = r.h * std::sqrt(std::max(0.0, 1 - u * u)) * (0.8 + 0.4 * periodicNoise(dx + r.x, kW, 75, 3));
            for (int y = 0; y < int(h); ++y)
                p.plotWrapped(int(r.x) + dx, kHorizon - y, y > h - 2 ? Rgb{62, 64, 78} : Rgb{34, 34, 46});
            // Spray where the sea breaks on the rock.
            if (std::fabs(u) > 0.7 && (dx * 7 + int(r.x)) % 3 == 0)
                p.plotWrapped(int(r.x) + dx, kHorizon - 1 - (dx & 1), Rgb{170, 185, 200});
        }
    }
    palm(p, 52, kHorizon - 15, 30, 18, windswept);
    palm(p, 70, kHorizon - 16, 24, 14, windswept);
    palm(p, 284, kHorizon - 11, 22, 13, windswept);
}

// A heaving sea, its waves smaller towards the horizon, breaking white
// on their crests.
void sea(Painter& p)
{
    p.fillShaded([](int x, int y, Rgb& c) {
        if (y <= kHorizon)
            return false;
        double t = (y - kHorizon) / double(kH - kHorizon);
        c = mix(Rgb{44, 62, 72}, Rgb{12, 26, 36}, std::sqrt(t));
        // Rows of waves from about two pixels high at the horizon to nine
        // near by, and crests some forty pixels long.
        double row = 400 * std::log(1.5 + 0.1 * (y - kHorizon));
        double swell = periodicNoise2d(x, row, kW, 76, 3, 8);
        if (swell > 0.72)
            c = mix(c, Rgb{150, 172, 186}, std::min(1.0, (swell - 0.72) * 12));
        else if (swell > 0.6)
            c = mix(c, Rgb{58, 84, 96}, 0.6);
        // The flash, mirrored in the water.
        c = mix(c, kFlash, 0.3 * flashAt(x, kHorizon - (y - kHorizon)));
        return true;
    });
}

// Rain slanting down from the right over everything.
void rain(Painter& p)
{
    Dice dice(79);
    for (int i = 0; i < 260; ++i) {
        int x = dice.range(0, kW - 1), y = dice.range(0, kH - 1), len = 4 + dice.range(0, 5);
        Rgb c = y < kHorizon ? Rgb{96, 104, 130} : Rgb{78, 96, 112};
        for (int k = 0; k < len; ++k)
            p.plotWrapped(x - k / 3, y + k, c);
    }
}

} // namespace

IndexedImage stormBackdrop()
{
    // A dark sky low over the sea; the white counters and stage names
    // stay readable over all of it, the lit cloud edges included.
    IndexedImage img(kW, kH);
    Painter p(img);
    clouds(p);
    lightning(p);
    sea(p);
    islands(p);
    rain(p);
    return img;
}

} // namespace assets
