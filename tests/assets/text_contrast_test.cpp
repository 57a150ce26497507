// The font's letters are white (grey below the middle) with a black shadow.
// Wherever the game draws them straight over a backdrop, the picture under
// the text must stay dark enough for them to read: the contrast of white
// against the band of the picture the text crosses, after any dimming that
// screen applies, measured as the ratio of relative luminances.
#include "colour_measures.h"
#include "installed_data.h"

#include "common/map_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace assets_test;

namespace {

// Contrast of white against a luminance, 1 (none) to 21.
double againstWhite(double luminance) { return 1.05 / (luminance + 0.05); }

struct Band {
    std::string picture; // under BITMAP\BG
    const char* what;
    int top, bottom; // rows; backdrops scroll sideways, so the whole width counts
    bool dimmed;     // the screen draws black at 50 % over the picture first
};

struct Contrast {
    double overall; // against the band's mean luminance
    double bright;  // against its brightest tenth
};

Contrast measure(const Band& band)
{
    const StoredBitmap bmp = readStoredBitmap("BITMAP\\BG\\" + band.picture);
    std::vector<double> luminances;
    for (int y = band.top; y < band.bottom && y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const size_t i = size_t(bmp.pixels[size_t(y) * size_t(bmp.width) + size_t(x)]) * 4;
            int r = bmp.palette[i + 2], g = bmp.palette[i + 1], b = bmp.palette[i];
            if (band.dimmed) {
                r = r * 127 / 255;
                g = g * 127 / 255;
                b = b * 127 / 255;
            }
            luminances.push_back(relativeLuminance(r, g, b));
        }
    }
    if (luminances.empty())
        return {0, 0};
    double sum = 0;
    for (double l : luminances)
        sum += l;
    const size_t tenth = luminances.size() * 9 / 10;
    std::nth_element(luminances.begin(), luminances.begin() + long(tenth), luminances.end());
    return {againstWhite(sum / double(luminances.size())), againstWhite(luminances[tenth])};
}

// Every picture a shipped map plays over.
std::set<std::string> mapBackgrounds()
{
    std::set<std::string> names;
    for (const std::string& set : kStageSets)
        for (const std::string& file : readStageSet(set).mapFiles) {
            auto parsed = pomrel::parseMapFile(readGameFile("DATA\\" + file), pomrel::MagicCheck::anyCase);
            if (parsed.status == pomrel::ParseStatus::ok)
                names.insert(parsed.map.backgroundName);
        }
    return names;
}

} // namespace

TEST(TextContrast, WhiteLettersStandOutFromEveryBackdropUnderThem)
{
    std::vector<Band> bands;
    const std::set<std::string> maps = mapBackgrounds();
    EXPECT_GE(maps.size(), 4u);
    for (const std::string& map : maps) {
        // The counters along the top, and the stage's name, the attempt
        // line and "HURRY UP!!" across the middle; the map picture is drawn
        // from its top row.
        bands.push_back({map, "counters", 4, 18, false});
        bands.push_back({map, "stage intro", 108, 134, false});
    }
    // The jukebox draws each song's picture as it is, under its rows.
    for (const char* song : {"BG03.BMP", "BG02.BMP", "BG06.BMP", "BG05.BMP", "BG08.BMP", "BGCRED.BMP"})
        bands.push_back({song, "jukebox rows", 138, 236, false});
    bands.push_back({"BG03.BMP", "menu rows", 108, 236, false});
    // Help, notices, the stage list, the set picker, demo name and list,
    // statistics: dimmed pictures with text anywhere on them.
    for (const char* dimmed : {"BG01.BMP", "BG02.BMP", "BG03.BMP", "BG04.BMP", "BG05.BMP", "BGCRED.BMP"})
        bands.push_back({dimmed, "dimmed screen", 0, 240, true});

    // 3 is the usual least contrast for large text; the letters' shadow helps
    // on top of it. Bright specks (snow, stars, glints) may come closer, but
    // not over a tenth of the band.
    for (const Band& band : bands) {
        SCOPED_TRACE(band.picture + ", " + band.what);
        const Contrast c = measure(band);
        EXPECT_GE(c.overall, 3.0);
        EXPECT_GE(c.bright, 2.0);
    }
}
