// Every bitmap: 8-bit with the one shared palette, where the game draws it
// at the size it needs, and backdrops opaque.
#include "installed_data.h"

#include "resources/animation.h"
#include "resources/game_graphics.h"

#include <allegro.h>
#include <gtest/gtest.h>

using namespace assets_test;

namespace {

// Paths of every regular file in the two bitmap folders, each written as its folder, a backslash
// and the file name, sorted within each folder.
std::vector<std::string> allBitmaps()
{
    std::vector<std::string> names;
    for (const char* folder : {"BITMAP\\GENERAL", "BITMAP\\BG"})
        for (const std::string& f : filesIn(folder))
            names.push_back(std::string(folder) + "\\" + f);
    return names;
}

struct Rgb {
    int r, g, b;
};

// The palette stores each entry as b, g, r, 0, so red is at 4i+2: entry 1 reads bytes 6, 5 and 4.
Rgb paletteEntry(const StoredBitmap& bmp, int i)
{
    return {bmp.palette[size_t(i) * 4 + 2], bmp.palette[size_t(i) * 4 + 1], bmp.palette[size_t(i) * 4]};
}

// What 16-bit builds would take for the mask colour (or close enough to
// look like a hole).
bool nearMagenta(Rgb c) { return c.r >= 200 && c.g <= 60 && c.b >= 200; }

} // namespace

TEST(Pictures, AllShareTheBallSheetsPaletteWithMagentaFirst)
{
    const StoredBitmap ball = readStoredBitmap("BITMAP\\GENERAL\\POMREL.BMP");
    ASSERT_TRUE(ball.eightBit);
    ASSERT_EQ(ball.palette.size(), 256u * 4);
    const Rgb first = paletteEntry(ball, 0);
    // Entry 0 is pure magenta, and index 0 is also the pixel value the later tests treat as
    // see-through.
    EXPECT_TRUE(first.r == 255 && first.g == 0 && first.b == 255);
    bool black = false, white = false, yellow = false, grey = false;
    // The loop starts at 1 because only entry 0 may look like magenta; any other near-magenta
    // entry would fail here.
    for (int i = 1; i < 256; ++i) {
        const Rgb c = paletteEntry(ball, i);
        EXPECT_FALSE(nearMagenta(c)) << "entry " << i;
        black |= c.r == 0 && c.g == 0 && c.b == 0;
        white |= c.r == 255 && c.g == 255 && c.b == 255;
        yellow |= c.r == 255 && c.g == 255 && c.b == 0;
        grey |= c.r == 100 && c.g == 100 && c.b == 100;
    }
    // Each of the four exact colours must appear somewhere among entries 1 to 255.
    EXPECT_TRUE(black && white && yellow && grey);

    const auto names = allBitmaps();
    // Without this count an empty or missing folder would let the loop below pass with nothing
    // checked.
    EXPECT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        const StoredBitmap bmp = readStoredBitmap(name);
        EXPECT_TRUE(bmp.eightBit) << name;
        // A picture that is not 8-bit has an empty palette, so it fails both checks.
        EXPECT_EQ(bmp.palette, ball.palette) << name;
    }
}

TEST(Pictures, BackdropsAreFullScreenAndOpaque)
{
    const auto names = filesIn("BITMAP\\BG");
    // These backdrops must exist by name; any other file in the folder is still checked below.
    for (const char* needed : {"BG01", "BG02", "BG03", "BG04", "BG05", "BG06", "BG08", "BGCRED"})
        EXPECT_TRUE(gameFileExists(std::string("BITMAP\\BG\\") + needed + ".BMP")) << needed;
    for (const std::string& f : names) {
        const StoredBitmap bmp = readStoredBitmap("BITMAP\\BG\\" + f);
        EXPECT_EQ(bmp.width, 320) << f;
        EXPECT_EQ(bmp.height, 240) << f;
        // Index 0 is see-through, so a backdrop may not contain it at all.
        EXPECT_EQ(std::count(bmp.pixels.begin(), bmp.pixels.end(), 0), 0) << f << " has see-through pixels";
    }
}

TEST(Pictures, SizesWhereTheGameDrawsThem)
{
    struct Size {
        const char* name;
        int width, height;         // exact, or 0 for any
        int cellWidth, cellHeight; // the width and height are whole cells
    };
    // TITLE_ANIM must be 27 cells of 39 pixels across, 1053 in all, and one cell of 40 high; cup2
    // must be a whole number of 11-pixel cells wide.
    const Size sizes[] = {
        {"POMREL.BMP", 0, 32, 16, 16}, // right-facing row 0, left-facing row 16
        {"enemy1.bmp", 0, 16, 16, 16},     {"enemy2.bmp", 0, 16, 16, 16},      {"enemy3.bmp", 0, 16, 16, 16},
        {"gold2.bmp", 0, 16, 16, 16}, // the pick-up's height is its sheet's
        {"cup2.bmp", 0, 16, 11, 16},       {"TITLE_LOGO.BMP", 320, 240, 0, 0}, {"TITLE_ANIM.BMP", 27 * 39, 40, 39, 40},
        {"SUNSETWAVE.BMP", 0, 65, 98, 65}, {"SKY.BMP", 320, 176, 0, 0},        {"WATER.BMP", 320, 64, 0, 0},
    };
    for (const Size& s : sizes) {
        const StoredBitmap bmp = readStoredBitmap(std::string("BITMAP\\GENERAL\\") + s.name);
        // An ASSERT here ends the whole test at the first picture that is not 8-bit.
        ASSERT_TRUE(bmp.eightBit) << s.name;
        // A zero field skips its check; a zero cell width skips both cell checks, so no size is
        // taken modulo 0.
        if (s.width) {
            EXPECT_EQ(bmp.width, s.width) << s.name;
        }
        if (s.height) {
            EXPECT_EQ(bmp.height, s.height) << s.name;
        }
        if (s.cellWidth) {
            EXPECT_EQ(bmp.width % s.cellWidth, 0) << s.name;
            EXPECT_EQ(bmp.height % s.cellHeight, 0) << s.name;
        }
    }
    // The counters draw the top-left 12x12 of each icon.
    for (const char* icon : {"gold.bmp", "cup.bmp", "life.bmp", "time.bmp"}) {
        const StoredBitmap bmp = readStoredBitmap(std::string("BITMAP\\GENERAL\\") + icon);
        EXPECT_GE(bmp.width, 12) << icon;
        EXPECT_GE(bmp.height, 12) << icon;
    }
    // The menus' logo sits centred at y 40 and must end above the line at y 108.
    const StoredBitmap logo = readStoredBitmap("BITMAP\\GENERAL\\LOGO.BMP");
    EXPECT_LE(logo.width, 320);
    // Starting at y 40, the logo may be at most 68 pixels high.
    EXPECT_LE(40 + logo.height, 108);
    for (const char* name : {"gameover.bmp", "SUN.BMP", "CLIFF.BMP"}) {
        const StoredBitmap bmp = readStoredBitmap(std::string("BITMAP\\GENERAL\\") + name);
        // A width of 0 means the file was missing or too short to read, which this check catches.
        EXPECT_TRUE(bmp.width > 0 && bmp.width <= 320 && bmp.height <= 240) << name;
    }
}

TEST(Pictures, MaskedPicturesHaveSeeThroughParts)
{
    // Drawn masked over something else: without index 0 they would hide it.
    for (const char* name :
         {"POMREL.BMP", "enemy1.bmp", "enemy2.bmp", "enemy3.bmp", "gold2.bmp", "cup2.bmp", "FONT.BMP", "LOGO.BMP",
          "gameover.bmp", "TITLE_LOGO.BMP", "TITLE_ANIM.BMP", "SUN.BMP", "CLIFF.BMP", "SUNSETWAVE.BMP"}) {
        const StoredBitmap bmp = readStoredBitmap(std::string("BITMAP\\GENERAL\\") + name);
        // At least one pixel of index 0 must be present.
        EXPECT_GT(std::count(bmp.pixels.begin(), bmp.pixels.end(), 0), 0) << name;
    }
}

TEST(Pictures, GameGraphicsAndTheirAnimationsAllLoad)
{
    // Any message screen shown while the graphics load counts as a failure.
    EXPECT_EQ(countMessageBoxes(loadGameGraphics), 0);
    // The loaded flag of each listed animation list must be set after loading.
    for (const AnimationList* list : {&cupAnim, &goldAnim, &enemyAnims[0], &enemyAnims[1], &defaultAnim, &ballAnim})
        EXPECT_TRUE(list->loaded);
    for (BITMAP* b : {ballBitmap, enemy1Bitmap, enemy2Bitmap, enemy3Bitmap, goldBitmap, gold2Bitmap, timeBitmap,
                      cupBitmap, cup2Bitmap, lifeBitmap, gameOverBitmap, logoBitmap, menuBackground})
        EXPECT_NE(b, nullptr);
}
