/*
 * Draws shared scenery into 320-pixel-wide backdrops. Each piece is driven by seeded Dice, so
 * every build repeats it. Stars are written as raw palette indices. Clouds and palms go through
 * the Painter's wrapped plotting, so a shape that crosses the left or right edge continues on the
 * other side.
 */
#include "scenery.h"

namespace assets {

void scatterStars(IndexedImage& img, uint32_t seed, int count, int y0, int y1)
{
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        int x = dice.range(0, kBackdropWidth - 1), y = dice.range(y0, y1 - 1);
        double b = dice.unit();
        // About 15 % of stars are white, 35 % grey12 and the rest grey8. The brightest 3 % also
        // get a grey10 cross, wrapped along x but not along y.
        img.set(x, y, b > 0.85 ? kWhite : (b > 0.5 ? *namedColour("grey12") : *namedColour("grey8")));
        if (b > 0.97) {
            img.set((x + 1) % kBackdropWidth, y, *namedColour("grey10"));
            img.set((x + kBackdropWidth - 1) % kBackdropWidth, y, *namedColour("grey10"));
            img.set(x, y - 1, *namedColour("grey10"));
            img.set(x, y + 1, *namedColour("grey10"));
        }
    }
}

void cloud(Painter& p, Dice& dice, double cx, double cy, double size, Rgb light, Rgb shadow)
{
    // Each cloud has 5 to 8 puffs. The sine offset lifts the middle puffs highest, giving a domed
    // top.
    int puffs = 5 + dice.range(0, 3);
    for (int i = 0; i < puffs; ++i) {
        double ox = (i - puffs / 2.0) * size * 0.55 + dice.unit() * size * 0.3;
        double oy = -std::sin(double(i) / (puffs - 1) * kPi) * size * 0.45;
        double r = size * (0.45 + 0.25 * dice.unit());
        // The shadow disc, two pixels lower, is drawn first, then the slightly smaller light disc
        // over it. Only a rim of shadow shows below each puff.
        p.fillCircle(cx + ox, cy + oy + 2, r, shadow, true);
        p.fillCircle(cx + ox, cy + oy, r * 0.92, light, true);
    }
}

void palm(Painter& p, double baseX, double baseY, double height, double lean, const PalmColours& colours)
{
    double topX = baseX + lean, topY = baseY - height;
    for (int i = 0; i <= int(height); ++i) {
        double t = i / height;
        double x = baseX + lean * t * t;
        double y = baseY - i;
        // The trunk is three pixels wide and bends by lean times t squared, most near the crown.
        // Its left column switches colour every three rows.
        p.plotWrapped(int(x), int(y), (i / 3) % 2 ? colours.trunk : colours.trunkDark);
        p.plotWrapped(int(x) + 1, int(y), colours.trunk);
        p.plotWrapped(int(x) + 2, int(y), colours.trunkDark);
    }
    for (int f = 0; f < 6; ++f) {
        double angle = kPi * (0.05 + f / 5.0 * 0.9);
        double dir = std::cos(angle) > 0 ? 1 : -1;
        // Fronds fan from 0.05 pi to 0.95 pi, 12 to 20 pixels long. The t squared times 10 term
        // makes them droop by up to 10 pixels at the tip.
        double len = 16 + 4 * std::sin(f * 1.7);
        for (int i = 0; i < int(len); ++i) {
            double t = i / len;
            double x = topX + 1 + std::cos(angle) * i;
            double y = topY - std::sin(angle) * i * 0.6 + t * t * 10;
            p.plotWrapped(int(x), int(y), colours.leaf);
            p.plotWrapped(int(x), int(y) + 1, colours.leafDark);
            if (t > 0.2 && t < 0.8)
                p.plotWrapped(int(x + dir), int(y) + 2, colours.leafDark);
        }
    }
    p.fillCircle(topX + 1, topY + 1, 2.2, colours.nuts, true);
}

} // namespace assets
