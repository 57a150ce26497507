#include "menu_fixture.h"
#include "support/platform/input_script.h"

namespace {

// gameFont with 4x4 blocks: "$u" red, "$d" green, "$r" blue, "#" yellow and
// every digit white, so that what the menu drew where shows by colour.
class MenuDrawing : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        red = makecol(255, 0, 0);
        green = makecol(0, 255, 0);
        blue = makecol(0, 0, 255);
        yellow = makecol(255, 255, 0);
        white = makecol(255, 255, 255);
        grey = makecol(90, 90, 90);
        gameFont.sheet = create_bitmap(20, 4);
        const int colours[] = {red, green, blue, yellow, white};
        for (int i = 0; i < 5; ++i)
            rectfill(gameFont.sheet, i * 4, 0, i * 4 + 3, 3, colours[i]);
        gameFont.glyphHeight = 4;
        gameFont.lineHeight = 5;
        gameFont.specials['u'] = Glyph{0, 0, 4};
        gameFont.specials['d'] = Glyph{4, 0, 4};
        gameFont.specials['r'] = Glyph{8, 0, 4};
        gameFont.glyphs['#'] = Glyph{12, 0, 4};
        for (char c = '0'; c <= '9'; ++c)
            gameFont.glyphs[static_cast<unsigned char>(c)] = Glyph{16, 0, 4};
        clear_to_color(virtualScreen, grey);
    }
    void TearDown() override
    {
        gameFont.destroyFont();
        gameFont.initBitmapFont();
        MenuFixture::TearDown();
    }

    // Runs the menu until back; virtualScreen then holds the last frame,
    // drawn after every scripted step but the deciding one.
    static void runUntilBack(Menu& menu, std::vector<Press> steps)
    {
        InputScript script;
        for (const Press& p : steps)
            script.step(p);
        script.step({{KEY_ESC}});
        EXPECT_EQ(menu.runMenu(40, 40), -1);
    }

    static int at(int x, int y) { return getpixel(virtualScreen, x, y); }

    // Colours of the fixture's 16-bit depth.
    int red = 0, green = 0, blue = 0, yellow = 0, white = 0, grey = 0;
};

} // namespace

TEST_F(MenuDrawing, ArrowsShowOnlyWhereTheWindowCanScroll)
{
    const struct {
        int count, visibleRows, top;
        bool up, down;
    } cases[] = {
        {5, 5, 0, false, false}, {3, 5, 0, false, false}, {8, 5, 0, false, true},
        {8, 5, 1, true, true},   {8, 5, 3, true, false},
    };
    for (const auto& c : cases) {
        clear_to_color(virtualScreen, grey);
        Menu menu;
        fill(menu, c.count);
        menu.visibleRows = c.visibleRows;
        menu.top = menu.selected = c.top;
        menu.setMenuArrows(100, 10, 100, 200);
        runUntilBack(menu, {{}});
        EXPECT_EQ(at(101, 11) == red, c.up) << c.count << " entries, top " << c.top;
        EXPECT_EQ(at(101, 201) == green, c.down) << c.count << " entries, top " << c.top;
        // Only the rows that exist are drawn.
        for (int i = 0; i < c.visibleRows; ++i)
            EXPECT_EQ(at(41, 41 + 12 * i) == white, i < c.count) << "row " << i;
    }
}

TEST_F(MenuDrawing, CursorAndDescriptionFollowTheMoveOverTheCallersPicture)
{
    Menu menu;
    fill(menu, 8);
    menu.visibleRows = 3;
    menu.descX = 16;
    menu.descY = 208;
    menu.setMenuEntry(3, "3", "\n#", 0, 0, true);
    runUntilBack(menu, {{{KEY_DOWN}}, {}, {{KEY_DOWN}}, {}, {{KEY_DOWN}}, {}});

    EXPECT_EQ(menu.selected, 3);
    EXPECT_EQ(menu.top, 1);
    // The cursor sits 24 left of the third row only: the caller's picture is
    // put back under the rows every frame.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(at(17, 41 + 12 * row), row == 2 ? blue : grey) << "row " << row;
    // The description's second line.
    EXPECT_EQ(at(17, 214), yellow);
    EXPECT_EQ(at(17, 209), grey);
    EXPECT_EQ(at(319, 239), grey);
    EXPECT_EQ(at(41, 41 + 36), grey);
}
