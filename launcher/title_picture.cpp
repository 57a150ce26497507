/*
 * Paints the title picture into an RGB32 image, layer by layer, each layer covering the ones
 * before it: sky and sun, the row of tiles with a step, gold coins, the ball, then the block
 * title. Every vertical position is taken from kGroundTop, the top of the bottom tile row (126 -
 * 16 = 110). The painter's pen and brush carry over between helpers: drawSky, drawTile and
 * drawBall each end with no pen, and drawGold and drawBall set the brush they fill with. The
 * finished image is converted to 24-bit RGB888.
 */
#include "title_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace launcher {

namespace {

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kGlyphCell = 6; // pixels per glyph dot
constexpr int kGlyphGap = 6;  // pixels between letters
constexpr int kTileSize = 16; // the game's map cell
constexpr int kGroundTop = kTitlePictureHeight - kTileSize;

using Glyph = std::array<const char*, kGlyphRows>;

// The letters of "POMREL" on a 5 x 7 grid.
constexpr std::array<Glyph, 6> kTitleLetters = {{
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},
}};

void drawSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, kGroundTop);
    sky.setColorAt(0.0, QColor(16, 24, 72));
    sky.setColorAt(0.55, QColor(120, 56, 112));
    sky.setColorAt(1.0, QColor(248, 160, 64));
    p.fillRect(0, 0, kTitlePictureWidth, kGroundTop, sky);

    // The setting sun, cut by the ground line.
    QRadialGradient sun(300, kGroundTop, 34);
    sun.setColorAt(0.0, QColor(255, 240, 160));
    sun.setColorAt(0.8, QColor(255, 176, 64));
    sun.setColorAt(1.0, QColor(255, 176, 64, 0));
    p.setBrush(sun);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(300, kGroundTop), 34, 34);
}

void drawTile(QPainter& p, int x, int y)
{
    p.fillRect(x, y, kTileSize, kTileSize, QColor(112, 72, 40));
    p.fillRect(x, y, kTileSize, 3, QColor(72, 168, 56)); // grass on top
    p.fillRect(x, y + 3, kTileSize, 1, QColor(40, 104, 32));
    p.setPen(QColor(80, 48, 24));
    p.drawLine(x, y + 9, x + kTileSize - 1, y + 9);
    p.drawLine(x + 7, y + 4, x + 7, y + 8);
    p.drawLine(x + 3, y + 10, x + 3, y + kTileSize - 1);
    p.drawLine(x + 12, y + 10, x + 12, y + kTileSize - 1);
    p.setPen(Qt::NoPen);
}

void drawGround(QPainter& p)
{
    // 23 tiles at x = 0, 16, ..., 352; the last one runs past the 359-pixel width and is clipped
    // at the image edge.
    for (int x = 0; x < kTitlePictureWidth; x += kTileSize)
        drawTile(p, x, kGroundTop);
    // A small step for the ball to roll towards.
    drawTile(p, 224, kGroundTop - kTileSize);
    // Column 240 is two tiles high, so the gold drawn at x = 248 sits over the middle of its top
    // tile.
    drawTile(p, 240, kGroundTop - kTileSize);
    drawTile(p, 240, kGroundTop - 2 * kTileSize);
}

void drawGold(QPainter& p, int x, int y)
{
    // The darker disc, shifted by one pixel down and right, shows as a shadow edge under the
    // bright coin.
    p.setBrush(QColor(160, 112, 0));
    p.drawEllipse(QPoint(x + 1, y + 1), 5, 5);
    p.setBrush(QColor(255, 216, 48));
    p.drawEllipse(QPoint(x, y), 5, 5);
    p.setBrush(QColor(255, 248, 200));
    p.drawEllipse(QPoint(x - 2, y - 2), 1, 1);
}

void drawBall(QPainter& p, int cx, int cy, int radius)
{
    // Motion lines behind the ball.
    p.setPen(QPen(QColor(255, 255, 255, 140), 2));
    // With cx = 96 and radius 14, the three lines lie at cy - 6, cy and cy + 6. They start at x =
    // 56, 60 and 64 and all end at 76, six pixels short of the ball.
    for (int i = 0; i < 3; ++i) {
        const int y = cy - 6 + i * 6;
        p.drawLine(cx - radius - 26 + i * 4, y, cx - radius - 6, y);
    }
    p.setPen(Qt::NoPen);

    // The gradient's centre sits up and to the left of the ball's centre, which puts the highlight
    // there.
    QRadialGradient shade(cx - radius / 3, cy - radius / 3, radius * 1.4);
    shade.setColorAt(0.0, QColor(200, 230, 255));
    shade.setColorAt(0.35, QColor(48, 120, 232));
    shade.setColorAt(1.0, QColor(8, 24, 96));
    p.setBrush(shade);
    p.drawEllipse(QPoint(cx, cy), radius, radius);
}

void drawTitle(QPainter& p)
{
    const int letterWidth = kGlyphColumns * kGlyphCell;
    const int titleWidth = int(kTitleLetters.size()) * letterWidth + (int(kTitleLetters.size()) - 1) * kGlyphGap;
    // letterWidth is 5 x 6 = 30, and titleWidth is 6 x 30 + 5 x 6 = 210, so left = (359 - 210) / 2
    // = 74.
    const int left = (kTitlePictureWidth - titleWidth) / 2;
    const int top = 14;

    QLinearGradient fill(0, top, 0, top + kGlyphRows * kGlyphCell);
    fill.setColorAt(0.0, QColor(255, 244, 120));
    fill.setColorAt(1.0, QColor(240, 112, 32));

    // The shadow pass runs first, offset by 3 pixels right and down, so the letters drawn in the
    // second pass cover all of it except its lower right edge.
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? 3 : 0; // shadow first, then the letters
        for (std::size_t letter = 0; letter < kTitleLetters.size(); ++letter) {
            const int x0 = left + int(letter) * (letterWidth + kGlyphGap) + offset;
            for (int row = 0; row < kGlyphRows; ++row) {
                for (int col = 0; col < kGlyphColumns; ++col) {
                    if (kTitleLetters[letter][row][col] != '#')
                        continue;
                    const QRect dot(x0 + col * kGlyphCell, top + offset + row * kGlyphCell, kGlyphCell, kGlyphCell);
                    if (pass == 0)
                        p.fillRect(dot, QColor(24, 8, 40));
                    else
                        p.fillRect(dot, fill);
                }
            }
        }
    }
}

} // namespace

QImage makeTitlePicture()
{
    QImage image(kTitlePictureWidth, kTitlePictureHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p);
    drawGround(p);
    drawGold(p, 150, kGroundTop - 12);
    drawGold(p, 172, kGroundTop - 12);
    drawGold(p, 194, kGroundTop - 12);
    drawGold(p, 248, kGroundTop - 2 * kTileSize - 12);
    drawBall(p, 96, kGroundTop - 14, 14);
    drawTitle(p);
    p.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace launcher
