/*
 * Builds the title-screen and ending pictures, each as a NamedPicture pairing an output path with
 * an indexed image. drawTitleAndNotices renders lettering from the font and animates frames of the
 * ball sheet. drawEndingScene paints the sunset pieces: smooth areas use the Painter's dithered
 * plotting, and the glitter and ground line use direct palette indices. Ball frames are fetched
 * through frame, which throws when the sheet has too few frames for an index used here.
 */
#include "scenes.h"

#include "big_lettering.h"
#include "painter.h"

#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

constexpr double kPi = 3.14159265358979323846;

const IndexedImage& frame(const std::vector<IndexedImage>& frames, size_t i)
{
    if (i >= frames.size())
        throw std::runtime_error("the ball sheet has too few frames");
    return frames[i];
}

IndexedImage gameLogo(const FontSource& font)
{
    LetteringStyle style;
    style.scale = 6;
    style.fill = {{0, {255, 240, 120}}, {0.5, {255, 170, 40}}, {1, {220, 80, 30}}};
    style.outline = *namedColour("brown1");
    style.outlineWidth = 2;
    style.shadowOffset = 3;
    return renderLettering(font, "POMREL", style);
}

IndexedImage gameOverNotice(const FontSource& font)
{
    LetteringStyle style;
    style.scale = 4;
    style.fill = {{0, {255, 140, 140}}, {0.6, {220, 40, 40}}, {1, {130, 20, 30}}};
    style.outline = kBlack;
    style.outlineWidth = 2;
    style.shadowOffset = 2;
    return renderLettering(font, "GAME OVER", style);
}

// The title card: the makers' name over the animation window, which sits
// at (141, 93) and is 39x40. The card is drawn masked over the animation,
// so everything but the lettering stays clear.
IndexedImage titleCard(const FontSource& font)
{
    IndexedImage card(320, 240, kClear);
    LetteringStyle big;
    big.scale = 3;
    big.fill = {{0, {200, 230, 255}}, {1, {90, 140, 230}}};
    big.outline = *namedColour("navy");
    big.outlineWidth = 1;
    big.shadowOffset = 0;
    IndexedImage team = renderLettering(font, "THE POMREL TEAM", big);
    // Each line of lettering is centred: lettering w pixels wide starts at (320 - w) / 2.
    card.blit(team, (320 - team.width) / 2, 40, true);
    LetteringStyle small = big;
    small.scale = 2;
    small.fill = {{0, {255, 240, 200}}, {1, {230, 180, 110}}};
    IndexedImage presents = renderLettering(font, "presents", small);
    card.blit(presents, (320 - presents.width) / 2, 150, true);
    return card;
}

// 27 frames of 39x40: Pomrel, at twice his size, drops in, bounces,
// settles, blinks, and a star twinkles above him.
IndexedImage doubled(const IndexedImage& cell)
{
    // Nearest-neighbour doubling. Output pixel (x, y) reads cell pixel (x / 2, y / 2), so each
    // source pixel becomes a 2x2 block.
    IndexedImage out(cell.width * 2, cell.height * 2, kClear);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = cell.at(x / 2, y / 2);
    return out;
}

IndexedImage titleAnimation(const std::vector<IndexedImage>& ball)
{
    const int w = 39, h = 40, frames = 27;
    IndexedImage strip(w * frames, h, kClear);
    const int ground = 38; // the ball's bottom row rests on this row
    auto place = [&](int f, const IndexedImage& cell, int lift) {
        IndexedImage big = doubled(cell);
        // Only the frame's own 39x40 window may be drawn into.
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) {
                // The doubled ball starts 4 pixels in from the cell's left edge and rises by lift.
                // Clear pixels are skipped so the ground line shows through. Anything past the
                // cell's window is dropped so it cannot spill into the next frame.
                int tx = 4 + x, ty = ground - 29 - lift + y;
                if (big.at(x, y) != kClear && tx < w && ty >= 0 && ty < h)
                    strip.at(f * w + tx, ty) = big.at(x, y);
            }
    };
    // Height above the ground per frame while dropping and bouncing; -1: empty.
    const int drop[] = {-1, 38, 24, 10, 0, 4, 7, 8, 7, 4, 0, 1, 2, 1, 0, 0};
    for (int f = 0; f < frames; ++f) {
        for (int x = 2; x < w - 2; ++x)
            strip.set(f * w + x, ground + 1, *namedColour("grey6"));
        if (f < 16) {
            if (drop[f] < 0)
                continue; // frame 0: the empty stage before the jingle
            // Frames 4 and 10 end the two falls and use ball frame 10. Other frames on the ground
            // use frame 0, and frames in the air use frame 12.
            bool landing = drop[f] == 0 && (f == 4 || f == 10);
            place(f, frame(ball, landing ? 10 : (drop[f] == 0 ? 0 : 12)), drop[f]);
        } else {
            bool blink = f == 20 || f == 21;
            place(f, frame(ball, blink ? 1 : 0), 0);
            // Star sizes for frames 16 to 26 are 0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 0. Size 0 sets a
            // single white pixel. Larger sizes give a white cross with a yellow centre.
            int size = f < 22 ? (f - 16) / 2 : (27 - f) / 2;
            int sx = f * w + 34, sy = 4;
            for (int k = -size; k <= size; ++k) {
                strip.set(sx + k, sy, kWhite);
                strip.set(sx, sy + k, kWhite);
            }
            if (size > 0)
                strip.set(sx, sy, kYellow);
        }
    }
    return strip;
}

IndexedImage sky()
{
    IndexedImage img(320, 176);
    Painter p(img);
    p.verticalGradient(0, 176,
                       {{0, {25, 20, 70}},
                        {0.35, {90, 50, 120}},
                        {0.65, {220, 90, 90}},
                        {0.85, {255, 150, 70}},
                        {1, {255, 210, 110}}});
    // Long clouds lit from below.
    Dice dice(11);
    for (int i = 0; i < 6; ++i) {
        double cy = 40 + i * 18 + dice.range(0, 8);
        double cx = dice.range(0, 319), len = 60 + dice.range(0, 60);
        for (int x = int(cx - len); x < int(cx + len); ++x) {
            double t = (x - cx) / len;
            // The streak thickness 3.5 (1 - t squared) peaks at cx and reaches zero at both ends.
            // Rows below the centre line take the lighter colour.
            double thick = 3.5 * (1 - t * t);
            for (int y = int(cy - thick); y <= int(cy + thick); ++y) {
                Rgb c = y > cy ? Rgb{255, 170, 110} : Rgb{150, 70, 110};
                p.plotWrapped(x, y, c);
            }
        }
    }
    return img;
}

IndexedImage water()
{
    IndexedImage img(320, 64);
    Painter p(img);
    p.fillShaded([](int x, int y, Rgb& c) {
        double t = y / 63.0;
        c = mix(Rgb{120, 60, 100}, Rgb{20, 20, 60}, t);
        // The product of two sine waves marks short highlight bands. Their strength, 0.45 (1 - t),
        // fades to nothing at the bottom row.
        double w = std::sin(x * 0.13 + y * 2.1) * std::sin(x * 0.031 + y * 0.7);
        if (w > 0.55)
            c = mix(c, Rgb{255, 160, 110}, 0.45 * (1 - t));
        return true;
    });
    return img;
}

IndexedImage sun()
{
    const int size = 48;
    IndexedImage img(size, size, kClear);
    Painter p(img);
    p.fillShaded([&](int x, int y, Rgb& c) {
        // Centring on 23.5 makes the disc symmetric across the 48 pixels. d is the distance as a
        // fraction of the radius.
        double dx = x - 23.5, dy = y - 23.5;
        double d = std::sqrt(dx * dx + dy * dy) / 23.5;
        if (d > 1)
            return false;
        // Mixing by d squared keeps the middle pale and puts most of the change near the rim. At d
        // = 0.5 the mix is only 0.25 of the way to orange.
        c = mix(Rgb{255, 250, 210}, Rgb{255, 130, 40}, d * d);
        return true;
    });
    return img;
}

// The sun's glitter on the sea, 98x65 cells, drawn just under the
// horizon; it moves right with the sun.
IndexedImage sunGlitter()
{
    const int w = 98, h = 65, frames = 4;
    IndexedImage strip(w * frames, h, kClear);
    for (int f = 0; f < frames; ++f) {
        // One fixed seed per frame, 20 to 23, makes the four frames differ yet come out the same
        // in every build.
        Dice dice(uint32_t(20 + f));
        for (int y = 0; y < h; ++y) {
            double spread = 6 + y * 0.45; // the glitter widens toward the viewer
            // Rows get from one streak at the top to six at row 64, each centred within spread of
            // x = 74.
            int streaks = 1 + y / 12;
            for (int s = 0; s < streaks; ++s) {
                double cx = 74 + (dice.unit() - 0.5) * 2 * spread;
                int len = 2 + dice.range(0, 4 + y / 10);
                // The centre and length are drawn before this test, so a skipped streak still uses
                // up its random values.
                if (dice.unit() < 0.35)
                    continue;
                for (int k = 0; k < len; ++k) {
                    int x = int(cx) + k;
                    if (x < 0 || x >= w)
                        continue;
                    // Indices are written without dither: cream in rows 0 to 19, gold12 in rows 20
                    // to 39, orange10 below.
                    strip.at(f * w + x, y) = *namedColour(y < 20 ? "cream" : (y < 40 ? "gold12" : "orange10"));
                }
            }
        }
    }
    return strip;
}

// A rocky headland for the ending, with Pomrel resting on top.
IndexedImage cliff(const std::vector<IndexedImage>& ball)
{
    const int w = 120, h = 164;
    IndexedImage img(w, h, kClear);
    Painter p(img);
    auto edge = [](int y) {
        // The left face of the rock: x where it starts at row y.
        double t = y / 164.0;
        return 28 - 20 * t + 6 * std::sin(y * 0.15) + 4 * std::sin(y * 0.41);
    };
    const int top = 24;
    for (int y = top; y < h; ++y) {
        double left = edge(y);
        for (int x = int(left); x < w; ++x) {
            double d = x - left;
            // The rock darkens with distance from its face and reaches the darkest colour 60
            // pixels in. The first 3 pixels form the lit rim.
            Rgb c = mix(Rgb{70, 40, 60}, Rgb{35, 20, 40}, std::min(1.0, d / 60));
            if (d < 3)
                c = Rgb{150, 80, 80}; // sunlit rim
            // Pixels where int(0.7 x + y) is a multiple of 23 are darkened, giving slanted crack
            // lines.
            if (int(x * 0.7 + y) % 23 == 0)
                c = mix(c, Rgb{20, 10, 25}, 0.6);
            p.plot(x, y, c);
        }
    }
    // Grass along the top.
    for (int x = int(edge(top)); x < w; ++x) {
        // x * 7 % 3 gives 2, 3 or 4 rows of grass above the top row. The grass runs down to row
        // top + 1, and its last three rows are darker.
        int g = 2 + (x * 7 % 3);
        for (int y = top - g; y < top + 2; ++y)
            p.plot(x, y, y < top - 1 ? Rgb{60, 110, 50} : Rgb{40, 80, 40});
    }
    // Drawn after the grass, so the ball sits over it.
    img.blit(frame(ball, 0), 46, top - 15, true);
    return img;
}

} // namespace

std::vector<NamedPicture> drawTitleAndNotices(const FontSource& font, const std::vector<IndexedImage>& ballFrames)
{
    return {
        {"BITMAP/GENERAL/LOGO.BMP", gameLogo(font)},
        {"BITMAP/GENERAL/gameover.bmp", gameOverNotice(font)},
        {"BITMAP/GENERAL/TITLE_LOGO.BMP", titleCard(font)},
        {"BITMAP/GENERAL/TITLE_ANIM.BMP", titleAnimation(ballFrames)},
    };
}

std::vector<NamedPicture> drawEndingScene(const std::vector<IndexedImage>& ballFrames)
{
    return {
        {"BITMAP/GENERAL/SKY.BMP", sky()},
        {"BITMAP/GENERAL/WATER.BMP", water()},
        {"BITMAP/GENERAL/SUN.BMP", sun()},
        {"BITMAP/GENERAL/SUNSETWAVE.BMP", sunGlitter()},
        {"BITMAP/GENERAL/CLIFF.BMP", cliff(ballFrames)},
    };
}

} // namespace assets
