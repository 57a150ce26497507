// The pieces a player must pick out at a glance (the ball, gold, the cup,
// spikes and springs) stand out from the tiles and the backdrop of every
// look a shipped map has. A piece is lost where its colours are ones the
// ground around it is full of. Both colour depths show the same palette
// colours in play, so one measure holds for both.
#include "colour_measures.h"
#include "installed_data.h"

#include "maps/map_layout.h"

#include "common/map_format.h"
#include "common/tileset_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace assets_test;

namespace {

// How many pixels of a picture show each colour.
using Histogram = std::map<int, int>; // r << 16 | g << 8 | b -> pixels

Lab labOf(int rgb) { return toLab(rgb >> 16, (rgb >> 8) & 255, rgb & 255); }

// The opaque pixels of the picture's top-left cell, in rows [0, rows).
Histogram cellColours(const StoredBitmap& bmp, int width, int rows)
{
    Histogram h;
    for (int y = 0; y < rows && y < bmp.height; ++y)
        for (int x = 0; x < width && x < bmp.width; ++x) {
            const size_t i = bmp.pixels[size_t(y) * size_t(bmp.width) + size_t(x)];
            if (i != 0)
                ++h[bmp.palette[i * 4 + 2] << 16 | bmp.palette[i * 4 + 1] << 8 | bmp.palette[i * 4]];
        }
    return h;
}

Histogram pictureColours(const std::string& path)
{
    const StoredBitmap bmp = readStoredBitmap(path);
    return cellColours(bmp, bmp.width, bmp.height);
}

// A tile that is a piece (spikes, a spring) shows the ground through it;
// the rows from the first one without a see-through pixel down are its
// base, part of the ground.
Histogram tilePieceColours(const std::string& path)
{
    const StoredBitmap bmp = readStoredBitmap(path);
    const int width = std::min(bmp.width, 16);
    int rows = 0;
    while (rows < std::min(bmp.height, 16) &&
           std::count(bmp.pixels.begin() + rows * bmp.width, bmp.pixels.begin() + rows * bmp.width + width, 0) > 0)
        ++rows;
    return cellColours(bmp, width, rows);
}

// The share of the piece's lighter pixels whose colour the ground is full
// of: more than 5 % of the ground's pixels lie within 10 of it. The darkest
// quarter of a piece (its outline and deepest shade) is left out: it is
// there to stand out against light ground and may well sink into dark.
double lostShare(const Histogram& piece, const Histogram& ground)
{
    std::vector<std::pair<double, int>> shades; // lightness, colour
    int piecePixels = 0;
    for (const auto& [rgb, n] : piece) {
        shades.emplace_back(labOf(rgb).l, rgb);
        piecePixels += n;
    }
    std::sort(shades.begin(), shades.end());
    int groundPixels = 0;
    for (const auto& [rgb, n] : ground)
        groundPixels += n;

    int toSkip = piecePixels / 4, counted = 0, lost = 0;
    for (const auto& [lightness, rgb] : shades) {
        int n = piece.at(rgb);
        const int skip = std::min(n, toSkip);
        toSkip -= skip;
        n -= skip;
        if (n == 0)
            continue;
        counted += n;
        int near = 0;
        for (const auto& [g, m] : ground)
            near += labDistance(labOf(rgb), labOf(g)) < 10 ? m : 0;
        if (near * 20 > groundPixels)
            lost += n;
    }
    return counted ? double(lost) / counted : 0;
}

// The picture of the tileset's entry that maps name `name`.
std::string entryPicture(const pomrel::TilesetFile& tileset, const std::string& name)
{
    const std::vector<int> entries = assets::tilesetEntriesNamed(tileset, name);
    if (entries.size() != 1) {
        ADD_FAILURE() << "no single tile named " << name;
        return {};
    }
    return tileset.entries[size_t(entries.front())].bitmapPath;
}

} // namespace

TEST(PieceContrast, BallGoldCupSpikesAndSpringsStandOutFromEveryLook)
{
    std::set<std::pair<std::string, std::string>> looks; // tileset, backdrop
    for (const std::string& set : kStageSets)
        for (const std::string& file : readStageSet(set).mapFiles) {
            auto parsed = pomrel::parseMapFile(readGameFile("DATA\\" + file), pomrel::MagicCheck::anyCase);
            if (parsed.status == pomrel::ParseStatus::ok)
                looks.emplace(parsed.map.tilesetName, parsed.map.backgroundName);
        }
    EXPECT_GE(looks.size(), 6u);

    const Histogram ball = cellColours(readStoredBitmap("BITMAP\\GENERAL\\POMREL.BMP"), 16, 16);
    const Histogram gold = cellColours(readStoredBitmap("BITMAP\\GENERAL\\gold2.bmp"), 16, 16);
    const Histogram cup = cellColours(readStoredBitmap("BITMAP\\GENERAL\\cup2.bmp"), 11, 16);
    for (const auto& [tilesetName, backdropName] : looks) {
        const auto tileset = pomrel::parseTilesetFile(readGameFile("DATA\\" + tilesetName));
        ASSERT_EQ(tileset.status, pomrel::ParseStatus::ok) << tilesetName;
        const Histogram backdrop = pictureColours("BITMAP\\BG\\" + backdropName);
        const Histogram top = pictureColours(entryPicture(tileset.tileset, "TOP"));
        const Histogram fill = pictureColours(entryPicture(tileset.tileset, "FILL"));
        const Histogram block = pictureColours(entryPicture(tileset.tileset, "BLOCK"));
        const Histogram spikes = tilePieceColours(entryPicture(tileset.tileset, "SPIKES"));
        const Histogram spring = tilePieceColours(entryPicture(tileset.tileset, "SPRING"));

        // Each piece against the ground it is seen on: the ball rolls along
        // every kind of tile, gold and cups float over the surface, spikes
        // and springs stand in it with fill below.
        struct Case {
            const char* piece;
            const Histogram& colours;
            std::vector<std::pair<const char*, const Histogram*>> grounds;
        };
        const Case cases[] = {
            {"ball", ball, {{"backdrop", &backdrop}, {"top", &top}, {"fill", &fill}, {"block", &block}}},
            {"gold", gold, {{"backdrop", &backdrop}, {"top", &top}}},
            {"cup", cup, {{"backdrop", &backdrop}, {"top", &top}}},
            {"spikes", spikes, {{"backdrop", &backdrop}, {"top", &top}, {"fill", &fill}}},
            {"spring", spring, {{"backdrop", &backdrop}, {"top", &top}, {"fill", &fill}}},
        };
        // At least two thirds of every piece differ at a glance from all
        // that is common around it.
        for (const Case& c : cases) {
            EXPECT_FALSE(c.colours.empty()) << c.piece << " of " << tilesetName;
            for (const auto& [groundName, ground] : c.grounds)
                EXPECT_LE(lostShare(c.colours, *ground), 1.0 / 3)
                    << c.piece << " against the " << groundName << " of " << tilesetName << " over " << backdropName;
        }
    }
}
