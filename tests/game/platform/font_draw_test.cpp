#include "platform/font.h"
#include "support/game/game_state_test.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Memory bitmaps at 16 bits, so makecol gives the colours the blits copy.
class FontDrawTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        set_color_depth(16);
    }
    void TearDown() override
    {
        font.destroyFont();
        if (target)
            destroy_bitmap(target);
    }

    BITMAP* makeTarget(int w, int h)
    {
        target = create_bitmap(w, h);
        clear_to_color(target, background());
        return target;
    }
    static int background() { return makecol(10, 20, 30); }
    static int red() { return makecol(255, 0, 0); }
    static int green() { return makecol(0, 255, 0); }
    static int blue() { return makecol(0, 0, 255); }

    // Columns of the target that hold anything but the background.
    std::string paintedColumns(int row) const
    {
        std::string cols;
        for (int x = 0; x < target->w; ++x) {
            if (getpixel(target, x, row) != background())
                cols += std::to_string(x) + " ";
        }
        return cols;
    }

    BitmapFont font;
    BITMAP* target = nullptr;
};

} // namespace

TEST_F(FontDrawTest, MeasuresTextAsOneLine)
{
    font.spaceWidth = 3;
    font.glyphs['A'].width = 5;
    font.glyphs['B'].width = 7;
    font.glyphs['\n'].width = 1;
    font.glyphs[200].width = 6;
    font.specials['C'].width = 9;
    font.specials['$'].width = 4;
    font.specials['\n'].width = 2;
    const struct {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {" ", 3},
        {"$C", 9},
        {"A\nB", 5 + 1 + 7}, // a newline measures as glyphs[10]
        {"$$", 4},
        {"$\nA", 2 + 5}, // "$" + newline is a picture, not a line break
        {"A$", 5},       // a lone "$" at the end is nothing
        {"\xFF", 0},     // beyond the table
        {"\xC8", 6},     // high characters index as unsigned bytes
        {"$\xC8", 0},
        {"AZ", 5}, // no glyph record: no width
        {"A B$C", 5 + 3 + 7 + 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(font.textWidth(c.text), c.width) << '"' << c.text << '"';
}

TEST_F(FontDrawTest, DrawsGlyphsAtThePenWithMaskShowingThrough)
{
    // Sheet: "A" 3 wide, red with one mask pixel in its middle; "B" 2 wide,
    // green; picture "C" 4 wide, blue. Everything else is mask.
    font.sheet = create_bitmap(16, 3);
    clear_to_color(font.sheet, bitmap_mask_color(font.sheet));
    rectfill(font.sheet, 0, 0, 2, 2, red());
    putpixel(font.sheet, 1, 1, bitmap_mask_color(font.sheet));
    rectfill(font.sheet, 3, 0, 4, 2, green());
    rectfill(font.sheet, 5, 0, 8, 2, blue());
    font.glyphHeight = 3;
    font.lineHeight = 5;
    font.spaceWidth = 2;
    font.glyphs['A'] = Glyph{0, 0, 3};
    font.glyphs['B'] = Glyph{3, 0, 2};
    font.specials['C'] = Glyph{5, 0, 4};
    font.glyphs['Q'] = Glyph{1000, 1000, 3}; // off the sheet: draws nothing, still advances

    makeTarget(40, 30);
    font.drawText("A B\n$CQA$", 5, 7, target);

    BITMAP* expected = create_bitmap(40, 30);
    clear_to_color(expected, background());
    rectfill(expected, 5, 7, 7, 9, red()); // "A" at the start
    putpixel(expected, 6, 8, background());
    rectfill(expected, 10, 7, 11, 9, green()); // "B" after a space of 2
    rectfill(expected, 5, 12, 8, 14, blue());  // second line: back at x 5, lineHeight lower
    rectfill(expected, 12, 12, 14, 14, red()); // "A" after "$C" and the invisible "Q"
    putpixel(expected, 13, 13, background());
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(getpixel(target, x, y), getpixel(expected, x, y)) << "at " << x << "," << y;
    }
    destroy_bitmap(expected);
}

TEST_F(FontDrawTest, CentresAndRightAlignsOnTheTargetWidth)
{
    // One visible column ("x") between invisible glyphs of chosen widths.
    font.sheet = create_bitmap(200, 2);
    clear_to_color(font.sheet, bitmap_mask_color(font.sheet));
    vline(font.sheet, 0, 0, 1, red());
    font.glyphHeight = 2;
    font.glyphs['x'] = Glyph{0, 0, 1};
    font.glyphs['a'] = Glyph{10, 0, 160};
    font.glyphs['b'] = Glyph{10, 0, 162};
    font.glyphs['\n'] = Glyph{10, 0, 1};
    font.lineHeight = 10;
    makeTarget(320, 20);

    const struct {
        const char* text;
        const char* centred; // painted columns in row 0
        const char* right;
    } cases[] = {
        {"", "", ""},
        {"x", "159 ", "317 "},
        {"axa", "160 ", "157 "}, // width 321: x 0; right: x -3
        {"axb", "159 ", "155 "}, // width 323: x -1, truncated toward zero; right: x -5
    };
    for (const auto& c : cases) {
        clear_to_color(target, background());
        font.drawTextCentred(c.text, 0, target);
        EXPECT_EQ(paintedColumns(0), c.centred) << "centred \"" << c.text << '"';
        clear_to_color(target, background());
        font.drawTextRight(c.text, 0, target);
        EXPECT_EQ(paintedColumns(0), c.right) << "right \"" << c.text << '"';
    }

    // Both lines start at the x of the whole text: width 1 + 1 + 160 + 1 = 163, x 78.
    clear_to_color(target, background());
    font.drawTextCentred("x\nax", 0, target);
    EXPECT_EQ(paintedColumns(0), "78 ");
    EXPECT_EQ(paintedColumns(10), "238 ");
}

// A name from a file is drawn as its characters: "$" is its own glyph, not
// the start of a picture, and a newline is a glyph of the row, not a break.
TEST_F(FontDrawTest, PlainTextDrawsEveryCharacterAsItselfOnOneRow)
{
    font.sheet = create_bitmap(16, 1);
    clear_to_color(font.sheet, bitmap_mask_color(font.sheet));
    putpixel(font.sheet, 0, 0, red());
    putpixel(font.sheet, 1, 0, green());
    putpixel(font.sheet, 2, 0, blue());
    font.glyphHeight = 1;
    font.lineHeight = 5;
    font.spaceWidth = 2;
    font.glyphs['$'] = Glyph{0, 0, 1};
    font.glyphs['C'] = Glyph{1, 0, 1};
    font.glyphs['\n'] = Glyph{3, 0, 1}; // a mask column: advances, shows nothing
    font.specials['C'] = Glyph{2, 0, 1};
    makeTarget(20, 10);

    font.drawPlainText("$C\nC C", 3, 0, target);
    EXPECT_EQ(paintedColumns(0), "3 4 6 9 ");
    EXPECT_EQ(getpixel(target, 3, 0), red());
    EXPECT_EQ(getpixel(target, 4, 0), green());
    EXPECT_EQ(getpixel(target, 6, 0), green());
    EXPECT_EQ(paintedColumns(5), "");
}

TEST_F(FontDrawTest, WithoutASheetDrawingTouchesNothing)
{
    font.glyphHeight = 3;
    font.glyphs['A'] = Glyph{0, 0, 3};
    font.specials['C'] = Glyph{0, 0, 3};
    makeTarget(20, 10);
    font.drawText("A$C\nA", 0, 0, target);
    font.drawTextCentred("AA", 0, target);
    font.drawTextRight("AA", 0, target);
    for (int y = 0; y < 10; ++y)
        EXPECT_EQ(paintedColumns(y), "") << "row " << y;
}
