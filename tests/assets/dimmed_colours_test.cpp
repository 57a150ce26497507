// 8-bit builds dim a screen by drawing black at 50 % through the
// translucency table, which shows each blend as the nearest palette entry.
// The palette must hold, near half of every colour a backdrop uses, an entry
// of the same hue and saturation: without one a dimmed sky turns grey and
// an orange turns mauve.
#include "installed_data.h"

#include "common/paths.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace assets_test;

namespace {

struct Colour {
    double r, g, b;
};

Colour storedEntry(const StoredBitmap& bmp, int i)
{
    return {double(bmp.palette[size_t(i) * 4 + 2]), double(bmp.palette[size_t(i) * 4 + 1]),
            double(bmp.palette[size_t(i) * 4])};
}

double chroma(Colour c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

double hueDegrees(Colour c)
{
    const double hi = std::max({c.r, c.g, c.b}), span = chroma(c);
    double h = 0;
    if (hi == c.r)
        h = std::fmod((c.g - c.b) / span + 6, 6.0);
    else if (hi == c.g)
        h = (c.b - c.r) / span + 2;
    else
        h = (c.r - c.g) / span + 4;
    return h * 60;
}

// As a share of the brightest channel, so that halving keeps it.
double saturation(Colour c)
{
    const double hi = std::max({c.r, c.g, c.b});
    return hi > 0 ? chroma(c) / hi : 0;
}

double hueDistance(Colour a, Colour b)
{
    // A grey has no hue: as far off as can be.
    if (chroma(b) < 8)
        return 180;
    const double d = std::fabs(hueDegrees(a) - hueDegrees(b));
    return std::min(d, 360 - d);
}

double distance(Colour a, Colour b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }

} // namespace

TEST(DimmedColours, HalfOfEveryBackdropColourKeepsItsHueAndSaturation)
{
    // The table as the game builds it, over the ball sheet's palette.
    PALETTE pal;
    BITMAP* sheet = load_bmp(pomrel::resolvePath("BITMAP\\GENERAL\\POMREL.BMP").c_str(), pal);
    ASSERT_NE(sheet, nullptr);
    destroy_bitmap(sheet);
    static COLOR_MAP table;
    create_trans_table(&table, pal, 128, 128, 128, nullptr);
    const int black = bestfit_color(pal, 0, 0, 0);
    const StoredBitmap ball = readStoredBitmap("BITMAP\\GENERAL\\POMREL.BMP");

    // Bounds: the blend's entry lies within 36 of the true half (of 441, the
    // length of the colour cube's diagonal); where the half has a hue worth
    // the name (its channels spread by 24 or more), within 10 degrees of its
    // hue; and where it is not near black (its brightest channel 40 or
    // more), within 0.12 of its saturation. Darker halves fall between the
    // table's six-bit steps, where hue and saturation mean little; but a grey
    // half (channels within 8) stays grey however dark, its entry's channels
    // within 12 of each other, or a dark sky turns brown. Colours
    // covering fewer than 100 pixels of a backdrop (a glint, a speck) are
    // left out; they are gone in the dithering anyway.
    for (const std::string& file : filesIn("BITMAP\\BG")) {
        const StoredBitmap bmp = readStoredBitmap("BITMAP\\BG\\" + file);
        std::map<int, int> uses;
        for (uint8_t p : bmp.pixels)
            ++uses[p];
        for (const auto& [index, count] : uses) {
            if (count < 100)
                continue;
            const Colour c = storedEntry(ball, index);
            const Colour half{c.r / 2, c.g / 2, c.b / 2};
            const Colour shown = storedEntry(ball, table.data[black][index]);
            SCOPED_TRACE(file + " entry " + std::to_string(index) + " (" + std::to_string(int(c.r)) + ", " +
                         std::to_string(int(c.g)) + ", " + std::to_string(int(c.b)) + ") dims to (" +
                         std::to_string(int(shown.r)) + ", " + std::to_string(int(shown.g)) + ", " +
                         std::to_string(int(shown.b)) + ")");
            EXPECT_LE(distance(half, shown), 36.0);
            if (chroma(half) >= 24) {
                EXPECT_LE(hueDistance(half, shown), 10.0);
            }
            if (std::max({half.r, half.g, half.b}) >= 40) {
                EXPECT_NEAR(saturation(shown), saturation(half), 0.12);
            }
            if (chroma(half) < 8) {
                EXPECT_LE(chroma(shown), 12.0);
            }
        }
    }
}
