/*
 * Paints each backdrop into an indexed image through a Painter, one function per picture, and
 * drawBackdrops pairs each result with the path it is saved under. Most pictures start from a
 * vertical gradient or a per-pixel fillShaded pass, then add layers in painting order, so later
 * layers (nearer hills, glows, snow, the planet's ring) cover earlier ones. Horizontal shapes are
 * built on the width itself (sines over kW, noise periods of kW or kW / 2, remainder and modulo by
 * kW, plotWrapped), so they line up at the left and right edges. Random placement comes from Dice
 * objects built with constant seeds, one per picture.
 */
#include "backdrops.h"

#include "group_backdrops.h"
#include "scenery.h"

#include <cmath>

namespace assets {
namespace {

constexpr int kW = kBackdropWidth;
constexpr int kH = kBackdropHeight;

IndexedImage helpBackdrop()
{
    // BG01: warm diagonal stripes behind help and notices (shown dimmed).
    IndexedImage img(kW, kH);
    Painter p(img);
    p.fillShaded([](int x, int y, Rgb& c) {
        // Stripes follow x + y, so they slope. Each 40-pixel period is 20 pixels of colour a and
        // 20 of colour b, and both darken with t from top to bottom.
        bool band = ((x + y) % 40) < 20;
        double t = y / double(kH);
        Rgb a = mix(Rgb{250, 190, 70}, Rgb{220, 110, 50}, t);
        Rgb b = mix(Rgb{240, 150, 60}, Rgb{190, 80, 50}, t);
        c = band ? a : b;
        // A soft dot in the middle of each band square.
        int cx = ((x + 10) % 40) - 20, cy = (y % 40) - 20;
        // cx and cy are zero where x % 40 is 10 and y % 40 is 20, and a squared distance under 30
        // makes a dot about 5 pixels in radius. For example, x = 12 and y = 21 give cx = 2 and cy
        // = 1, so 5 < 30 and the pixel is lightened halfway.
        if (cx * cx + cy * cy < 30)
            c = mix(c, Rgb{255, 240, 180}, 0.5);
        return true;
    });
    return img;
}

IndexedImage tropicalBackdrop()
{
    // BG02: a sea with islands and palms in the late afternoon, deep enough
    // in tone for the white counters and stage names over it.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(0, 150, {{0, {30, 70, 150}}, {0.7, {60, 120, 190}}, {1, {95, 150, 200}}});
    p.fillShaded([](int x, int y, Rgb& c) {
        // Rows above the horizon at 150 are left to the sky gradient painted just before.
        if (y < 150)
            return false;
        // t grows by 1/90 per row below the horizon, so row 195 gives 0.5 and the sea is halfway
        // to its deep colour there.
        double t = (y - 150) / 90.0;
        c = mix(Rgb{40, 120, 170}, Rgb{15, 50, 115}, t);
        // Glints on the water.
        double w = std::sin(x * 0.21 + y * 1.3) + std::sin(x * 0.07 - y * 0.9);
        // The two sines sum to at most 2. Only crests above 1.55 become glints, which gives short
        // scattered streaks rather than stripes.
        if (w > 1.55)
            c = mix(c, Rgb{170, 215, 240}, 0.6);
        return true;
    });
    Dice dice(2);
    // Five clouds are spaced 64 pixels apart from x = 20. Each is nudged right by dice.range(0,
    // 20) and placed from row 30 down by dice.range(0, 50).
    for (int i = 0; i < 5; ++i)
        cloud(p, dice, 20 + i * 64 + dice.range(0, 20), 30 + dice.range(0, 50), 12 + dice.range(0, 8), {200, 215, 235},
              {120, 150, 195});
    // Islands: sand mounds on the horizon, with palms.
    struct Island {
        double x, w;
    };
    for (Island is : {Island{70, 70}, Island{230, 46}}) {
        for (int dx = -int(is.w); dx <= int(is.w); ++dx) {
            // Each mound is a half-ellipse 12 pixels high at its centre. At dx = w/2 the height is
            // sqrt(0.75) * 12, about 10.4, and it falls to 0 at ±w.
            double h = std::sqrt(std::max(0.0, 1 - (dx / is.w) * (dx / is.w))) * 12;
            // Rows above h - 3 are the top three of each column, and they take the lighter sand
            // colour as a rim.
            for (int y = 0; y < int(h); ++y)
                p.plotWrapped(int(is.x) + dx, 150 - y, y > h - 3 ? Rgb{205, 175, 115} : Rgb{170, 135, 80});
        }
        // Two bushes sit 0.45 w left and 0.5 w right of the centre, just below the mound line at
        // 150.
        p.fillCircle(is.x - is.w * 0.45, 147, 4.5, {40, 110, 50}, true);
        p.fillCircle(is.x + is.w * 0.5, 148, 3.5, {50, 130, 60}, true);
        palm(p, is.x - 8, 146, 34, 10);
        // Only the island at 70 has a half-width of 70, which passes 50, so only it gets a second,
        // shorter palm, with its last argument of opposite sign.
        if (is.w > 50)
            palm(p, is.x + 14, 146, 26, -8);
    }
    return img;
}

IndexedImage menuBackdrop()
{
    // BG03: dusk over rolling hills, calm behind the menus and the logo.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(0, kH, {{0, {18, 14, 50}}, {0.45, {60, 40, 110}}, {0.75, {170, 80, 130}}, {1, {250, 160, 110}}});
    scatterStars(img, 3, 70, 0, 110);
    // The far hill line sits around row 150 and swings by 28. The colour lambda blends to the
    // darker purple as its d argument reaches 40.
    ridge(
        p, [](int x) { return 150 + 28 * periodicNoise(x, kW, 31); },
        [](int, double d) {
            return mix(Rgb{90, 50, 110}, Rgb{60, 35, 90}, d / 40);
        });
    // The nearer hills are drawn second, so they cover the lower part of the far ones. Their noise
    // period is kW / 2, and d below 2 gives them a lighter rim.
    ridge(
        p, [](int x) { return 185 + 22 * periodicNoise(x, kW / 2, 32); },
        [](int, double d) {
            return d < 2 ? Rgb{110, 70, 130} : mix(Rgb{45, 30, 75}, Rgb{25, 18, 50}, d / 40);
        });
    return img;
}

IndexedImage nameEntryBackdrop()
{
    // BG04: a blue grid for the demo name entry.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.fillShaded([](int x, int y, Rgb& c) {
        c = mix(Rgb{15, 25, 80}, Rgb{5, 10, 40}, y / double(kH));
        // Every pixel on a row or column that is a multiple of 20 is lightened halfway toward the
        // line colour.
        bool line = x % 20 == 0 || y % 20 == 0;
        bool dot = x % 20 == 0 && y % 20 == 0;
        if (line)
            c = mix(c, Rgb{70, 110, 220}, 0.5);
        // This check comes after the line blend, so at each crossing the pale dot colour replaces
        // the blended line colour.
        if (dot)
            c = Rgb{170, 210, 255};
        return true;
    });
    return img;
}

IndexedImage caveBackdrop()
{
    // BG05: a cavern with rock pillars, stalactites and glowing crystals.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(0, kH, {{0, {15, 10, 30}}, {0.5, {40, 28, 65}}, {1, {18, 12, 32}}});
    // Distant pillars.
    for (int i = 0; i < 4; ++i) {
        // The pillars stand at x = 40, 120, 200 and 280, 80 apart.
        double cx = 40 + i * 80;
        p.fillShaded([&](int x, int y, Rgb& c) {
            // std::remainder wraps the distance around the width. If kW were 320, x = 0 and cx =
            // 280 would give remainder(-280, 320) = 40, so a pillar near one edge carries on at
            // the other.
            double dx = std::fabs(std::remainder(x - cx, double(kW)));
            // The base half-width is 12 plus noise. It widens by half a pixel per row within 40
            // rows of the top and below row 200, which adds 20 at y = 0, so the pillars flare
            // where they meet rock.
            double w =
                12 + 6 * periodicNoise(y, kH, 60 + i) + (y < 40 ? (40 - y) * 0.5 : 0) + (y > 200 ? (y - 200) * 0.5 : 0);
            if (dx > w)
                return false;
            // Shading follows distance from the pillar's axis: lighter in the middle, darker
            // toward dx = w.
            c = mix(Rgb{55, 42, 85}, Rgb{35, 26, 60}, dx / w);
            return true;
        });
    }
    // Stalactites and stalagmites.
    Dice dice(5);
    for (int i = 0; i < 18; ++i) {
        double x0 = dice.range(0, kW - 1), len = 15 + dice.range(0, 40), w = 4 + dice.range(0, 6);
        // i % 3 != 0 makes 12 of the 18 spikes hang from the top. i = 0, 3, …, 15 give the 6 that
        // rise from the bottom row.
        bool down = i % 3 != 0;
        for (int k = 0; k < int(len); ++k) {
            // The half-width tapers linearly to 0 at the tip. For example, w = 6 and len = 30 give
            // a half-width of 3 at k = 15.
            double half = w * (1 - k / len);
            for (int dx = -int(half); dx <= int(half); ++dx)
                p.plotWrapped(int(x0) + dx, down ? k : kH - 1 - k, dx < 0 ? Rgb{70, 55, 100} : Rgb{45, 35, 70});
        }
    }
    // Crystal glows.
    for (int i = 0; i < 7; ++i) {
        double cx = dice.range(0, kW - 1), cy = 150 + dice.range(0, 70);
        Rgb glow = i % 2 ? Rgb{90, 220, 230} : Rgb{200, 120, 240};
        // Discs are drawn from radius 10 down to 1, so each smaller, brighter one covers the last.
        // Radius 10 has weight 0 (the cave colour) and radius 1 has weight 0.9, so the glow
        // brightens toward its centre.
        for (int r = 10; r >= 1; --r)
            p.fillCircle(cx, cy, r, mix(Rgb{40, 28, 65}, glow, 1 - r / 10.0), true);
    }
    return img;
}

IndexedImage desertBackdrop()
{
    // BG06: dunes and mesas as the sun goes down, deep enough in tone for
    // the white counters and stage names over it.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(
        0, kH,
        {{0, {35, 45, 125}}, {0.3, {95, 50, 140}}, {0.47, {185, 65, 95}}, {0.6, {215, 115, 55}}, {1, {190, 95, 50}}});
    // There are 17 discs from radius 30 to 14. The weight (30 - r) / 16 runs from 0 to 1, so the
    // core is the pale orange and the rim the deep one.
    for (int r = 30; r >= 14; --r)
        p.fillCircle(240, 95, r, mix(Rgb{230, 100, 50}, Rgb{250, 165, 80}, (30 - r) / 16.0), true);
    ridge(
        p,
        [](int x) {
            double n = periodicNoise(x, kW, 41, 2);
            // Noise above 0.55 is cut to a flat top at row 120, which turns hills into mesas.
            // Below that threshold the line rises from 150 by 20 * n, so n = 0.5 gives row 140.
            return n > 0.55 ? 120.0 : 150 - 20 * n;
        },
        [](int, double d) {
            return mix(Rgb{140, 75, 60}, Rgb{100, 55, 50}, d / 60);
        });
    ridge(
        p, [](int x) { return 165 + 14 * std::sin(x * 2 * kPi / kW * 2) + 8 * periodicNoise(x, kW, 42); },
        [](int x, double d) {
            Rgb c = mix(Rgb{190, 130, 80}, Rgb{160, 100, 60}, d / 50);
            // Where the same sine passes 0.6, the first 30 units of d are darkened by 30%, which
            // shades one flank of each dune.
            if (std::sin(x * 2 * kPi / kW * 2) > 0.6 && d < 30)
                c = mix(c, Rgb{120, 75, 55}, 0.3);
            return c;
        });
    ridge(
        p, [](int x) { return 205 + 10 * std::sin(x * 2 * kPi / kW * 3 + 1) + 6 * periodicNoise(x, kW, 43); },
        [](int, double d) {
            return mix(Rgb{200, 145, 90}, Rgb{175, 115, 70}, d / 35);
        });
    return img;
}

IndexedImage iceBackdrop()
{
    // BG08: snowy peaks and falling snow in the polar twilight: bright snow
    // all over would swallow the white counters and stage names.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(0, kH, {{0, {15, 30, 80}}, {0.6, {50, 85, 150}}, {1, {80, 115, 170}}});
    auto peaks = [](int x, int period, uint32_t seed, double base, double height) {
        // For noise in 0–1, the power 1.6 pulls middle values down more than high ones: 0.5
        // becomes about 0.33 and 0.9 about 0.84. Only the strongest noise reaches full height, so
        // the peaks come out narrow.
        double n = periodicNoise(x, period, seed, 4);
        // Sharpen the noise into peaks.
        return base - height * std::pow(n, 1.6);
    };
    ridge(
        p, [&](int x) { return peaks(x, kW, 81, 170, 110); },
        [](int, double d) {
            // The first 6 units of d form the pale snow cap, and the nearer range uses 4.
            return d < 6 ? Rgb{140, 165, 230} : mix(Rgb{70, 100, 190}, Rgb{40, 65, 145}, d / 80);
        });
    ridge(
        p, [&](int x) { return peaks(x, kW / 2, 82, 205, 60); },
        [](int, double d) {
            return d < 4 ? Rgb{160, 180, 240} : mix(Rgb{95, 130, 215}, Rgb{60, 90, 175}, d / 50);
        });
    Dice dice(8);
    // 110 flakes are scattered, and set clips them to the image. Every fourth flake (i = 0, 4, …,
    // 108, 28 in all) gets a second pixel to its right. That pixel wraps with % kW, so a flake in
    // the last column continues at column 0.
    for (int i = 0; i < 110; ++i) {
        int x = dice.range(0, kW - 1), y = dice.range(0, kH - 1);
        img.set(x, y, kWhite);
        if (i % 4 == 0)
            img.set((x + 1) % kW, y, kWhite);
    }
    return img;
}

IndexedImage creditsBackdrop()
{
    // BGCRED: deep space with a ringed planet.
    IndexedImage img(kW, kH);
    Painter p(img);
    p.verticalGradient(0, kH, {{0, {5, 5, 20}}, {0.6, {20, 10, 45}}, {1, {35, 15, 60}}});
    // A faint band of nebula.
    p.fillShaded([](int x, int y, Rgb& c) {
        // The band is a Gaussian about 25 rows wide around a centre line. That line swings 30 rows
        // above and below row 90 in one sine wave across the width. A pixel 25 rows off the line
        // gets exp(-1) ≈ 0.37.
        double band = std::exp(-std::pow((y - 90 - 30 * std::sin(x * 2 * kPi / kW)) / 25.0, 2));
        double n = periodicNoise(x, kW, 91, 4);
        double a = band * n;
        // Blends weaker than 0.12 are skipped, so the band fades out into the gradient.
        if (a < 0.12)
            return false;
        c = mix(Rgb{20, 10, 45}, Rgb{120, 50, 140}, a);
        return true;
    });
    scatterStars(img, 9, 180, 0, kH);
    const double cx = 90, cy = 150, r = 38;
    p.fillShaded([&](int x, int y, Rgb& c) {
        // dx and dy are measured in planet radii, so d2 > 1 lies outside the disc.
        double dx = (x - cx) / r, dy = (y - cy) / r;
        double d2 = dx * dx + dy * dy;
        if (d2 > 1)
            return false;
        // Light comes from the upper left, plus a sphere term. At the centre it is 0.6; at dx = dy
        // = -0.5 it is 0.3 + 0.25 + 0.6·√0.5 ≈ 0.97. Toward the lower right it falls to the clamp
        // at 0.
        double light = std::clamp(-0.6 * dx - 0.5 * dy + 0.6 * std::sqrt(1 - d2), 0.0, 1.0);
        // The colour switches every 1.5 / 0.35 ≈ 4.3 rows, so the stripe period is about 8.6 rows.
        Rgb base = std::fmod(y * 0.35, 3.0) < 1.5 ? Rgb{200, 120, 70} : Rgb{220, 150, 90};
        c = mix(Rgb{30, 15, 30}, base, light);
        return true;
    });
    // The ring, in front of the planet's lower half.
    for (double a = 0; a < 2 * kPi; a += 0.002) {
        for (double rr = 52; rr < 62; rr += 0.7) {
            // The ring is squashed vertically to 0.28 of its width, so it spans 124 pixels across
            // but only about 35 rows.
            double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr * 0.28;
            // sin(a) < 0 is the upper, far half of the ellipse. Points there that fall inside the
            // planet disc are skipped, so the planet hides the ring, while the lower half is
            // plotted over it.
            bool behind = std::sin(a) < 0 && (x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r;
            if (behind)
                continue;
            // Radii below 56 form the bright inner band, and the outer radii form the darker one.
            p.plot(int(x), int(y), rr < 56 ? Rgb{230, 200, 150} : Rgb{170, 140, 110});
        }
    }
    return img;
}

} // namespace

std::vector<NamedPicture> drawBackdrops()
{
    // Each output path is paired with its picture. The BG07 and BG09 pictures come from the
    // functions declared in group_backdrops.h.
    return {
        {"BITMAP/BG/BG01.BMP", helpBackdrop()},      {"BITMAP/BG/BG02.BMP", tropicalBackdrop()},
        {"BITMAP/BG/BG03.BMP", menuBackdrop()},      {"BITMAP/BG/BG04.BMP", nameEntryBackdrop()},
        {"BITMAP/BG/BG05.BMP", caveBackdrop()},      {"BITMAP/BG/BG06.BMP", desertBackdrop()},
        {"BITMAP/BG/BG07.BMP", stormBackdrop()},     {"BITMAP/BG/BG08.BMP", iceBackdrop()},
        {"BITMAP/BG/BG09.BMP", lastLightBackdrop()}, {"BITMAP/BG/BGCRED.BMP", creditsBackdrop()},
    };
}

} // namespace assets
