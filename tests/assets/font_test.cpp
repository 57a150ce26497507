// The font: every character and picture glyph the game draws, and every
// fixed text of the game fitting where it is drawn.
#include "installed_data.h"

#include "platform/font.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <sstream>

using namespace assets_test;

namespace {

// The suite shares one BitmapFont, loaded once before its first test and freed after its last;
// every test reads the static font, loaded flag and message count set here instead of loading its
// own.
class FontFit : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        font = new BitmapFont;
        // Loading runs inside countMessageBoxes, so any message screen the loader shows is counted
        // in boxes; the first test expects none.
        boxes = countMessageBoxes([] { loaded = font->loadFont("DATA\\FONT.FNT"); });
        // With colour conversion off, Allegro loads the sheet at the depth it is stored in.
        set_color_conversion(COLORCONV_NONE);
        // A failed load leaves sheet null, which the first test asserts against before the bounds
        // checks use it.
        font->sheet = load_bitmap("BITMAP/GENERAL/FONT.BMP", nullptr);
    }
    static void TearDownTestSuite()
    {
        font->destroyFont();
        delete font;
    }

    // Each line of a text on its own: the game measures several lines as one.
    static int widestLine(const std::string& text)
    {
        // A text such as "Use keys F1-F4\nto toggle speed" is split at each newline and the widest
        // line is returned; an empty text gives 0.
        std::istringstream lines(text);
        std::string line;
        int widest = 0;
        while (std::getline(lines, line))
            widest = std::max(widest, font->textWidth(line.c_str()));
        return widest;
    }

    static BitmapFont* font;
    static bool loaded;
    static int boxes;
};

// Static members start empty until SetUpTestSuite fills them.
BitmapFont* FontFit::font = nullptr;
bool FontFit::loaded = false;
int FontFit::boxes = 0;

} // namespace

TEST_F(FontFit, LoadsWithEveryGlyphOnTheSheet)
{
    ASSERT_TRUE(loaded);
    EXPECT_EQ(boxes, 0);
    ASSERT_NE(font->sheet, nullptr);
    EXPECT_GT(font->glyphHeight, 0);
    EXPECT_GE(font->lineHeight, font->glyphHeight);
    EXPECT_GT(font->spaceWidth, 0);
    // Index 10 is the newline character.
    EXPECT_EQ(font->glyphs[10].width, 0) << "a newline must not draw";
    // Codes 33 to 126 are the printable ASCII characters; the space is left out because its width
    // is spaceWidth.
    for (int c = 33; c <= 126; ++c)
        EXPECT_GT(font->glyphs[size_t(c)].width, 0) << "character " << char(c);
    // The specials table is indexed by the letter written after $ in the texts below, as in "$C".
    for (char c : std::string("ABCDEFGHIJdlru"))
        EXPECT_GT(font->specials[size_t(c)].width, 0) << "$" << c;
    EXPECT_LE(font->specials['r'].width, 20) << "the menu cursor sits 20 pixels before its row";
    // Every glyph with a width, in both tables, must lie wholly on the sheet; entries of width 0
    // are never drawn, so they are skipped.
    for (const auto* table : {&font->glyphs, &font->specials})
        for (const Glyph& g : *table) {
            if (g.width == 0)
                continue;
            EXPECT_GE(g.sx, 0);
            EXPECT_LE(g.sx + g.width, font->sheet->w);
            EXPECT_LE(g.sy + font->glyphHeight, font->sheet->h);
        }
}

TEST_F(FontFit, EveryFixedTextFitsWhereItIsDrawn)
{
    struct Placed {
        std::string text;
        int x;     // left edge; -1: centred
        int right; // where it must end
    };
    // Width of the screen in pixels.
    const int screen = 320;
    const std::vector<Placed> texts = {
        // First-time help, at x 40.
        {"First time playing", -1, screen},
        {"Use $H and $I to move $C", 40, screen},
        {"Press ENTER/Joy1 to lock/unlock camera", 40, screen},
        {"Hold ENTER/Joy1 and $u $d $H $I to scroll map", 40, screen},
        {"Locate $B to clear stage", 40, screen},
        {"Get 25 $D for extra $C", 40, screen},
        {"Get all $A to unlock bonus stages", 40, screen},
        {"$E will bounce you", 40, screen},
        {"$F will hurt you", 40, screen},
        {"$G will push you", 40, screen},
        {"When a level is cleared in GAME-mode the next one will", 40, screen},
        {"be unlocked in TRAINING-mode", 40, screen},
        {"Press F1 in game to view helpscreen", 40, screen},
        // The beginners' notes inside their 160-pixel box at x 150.
        {"Beginners Notes (F1)", 152, 310},
        {"Use $H and $I to move $C", 152, 310},
        {"Locate $B to clear stage", 152, 310},
        {"Get 25 $D for extra $C", 152, 310},
        {"Get $A for bonus stages", 152, 310},
        {"$E will bounce you", 152, 310},
        {"$F will hurt you", 152, 310},
        {"$G will push you", 152, 310},
        // Menus.
        {"Training/Demo Record", 140, screen},
        {"Demo Playback", 140, screen},
        {"$C 1.1", 4, screen},
        {"You are a SUPER $C", -1, screen},
        {"Animate Pomrel: $E", 120, screen},
        {"Play Sound: $F", 120, screen},
        {"Full screen: $E", 120, screen},
        {"Sound test", 140, screen},
        {"Statistics", 140, screen},
        {"Record Start", 140, screen},
        {"$D Pick up", 140, screen},
        {"$A Pick up", 140, screen},
        {"Extra Life", 140, screen},
        {"Aheh! A very groovy song!", 120, screen},
        {"This ball will kill youu!", 120, screen},
        {"Cold freakin' Coffee :(", 120, screen},
        {"Level complete lolz", 120, screen},
        {"SELECT STAGE SET", -1, screen},
        {"No stage sets found!", 40, screen},
        {"SELECT DEMO", -1, screen},
        {"No demos found!", 40, screen},
        {"Use keys F1-F4\nto toggle speed", 220, screen},
        {"Enter a name for this demo", -1, screen},
        {"Press ENTER to save", -1, screen},
        {"Press ESC to cancel", -1, screen},
        {std::string(39, 'W'), 64, screen},
        // Statistics, with the largest values the counters reach.
        {"Game started: 99999 times", 40, screen},
        {"Game cleared: 99999 times", 40, screen},
        {"Total $D : 100%", 40, screen},
        {"Total $C wasted: 99999", 40, screen},
        {"$C killed by $F : 99999 (100%)", 40, screen},
        {"$C killed by $J : 99999 (100%)", 40, screen},
        {"$C killed by other: 99999 (100%)", 40, screen},
        {"Demos saved: 99999", 40, screen},
        {"Total gametime: 99999 minutes", 40, screen},
        // Play.
        {"x 99999", 200, screen},
        {"HURRY UP!!", -1, screen},
        {"$C PAUSE", -1, screen},
        {"Exit current game?", -1, screen},
        {"Training Mode. Press F2 to record demo", -1, screen},
        {"Recording ...", -1, screen},
        {"Playback of " + std::string(39, 'W') + ".PDM", -1, screen},
        {"FPS: 61", -1, screen},
        {"Congratulations for finding all $A", -1, screen},
        {"You have unlocked the EXTRA STAGES!", -1, screen},
        {"Go to SETTINGS - STAGESET to load these", -1, screen},
        {"Thank you for playing!", -1, screen},
        {"Unlocked", -1, 200},
    };
    // A text is placed either at its fixed x or centred in [0, right): a 100-pixel text centred on
    // 320 starts at (320 - 100) / 2 = 110.
    for (const Placed& p : texts) {
        const int width = widestLine(p.text);
        // A centred text wider than its span gets a negative left edge, which the first check
        // catches.
        const int left = p.x >= 0 ? p.x : (p.right - width) / 2;
        EXPECT_GE(left, 0) << p.text;
        // The right edge must not pass p.right: "Unlocked" must end by x 200, not by the screen
        // edge.
        EXPECT_LE(left + width, p.right) << p.text << " is " << width << " wide";
    }
}

TEST_F(FontFit, NamesFromTheDataFitTheirLists)
{
    // Runs over every shipped stage set, so names that only data files hold are held to the same
    // widths as the fixed texts.
    for (const std::string& setName : kStageSets) {
        const StageSet set = readStageSet(setName);
        // The stage set's title under the stage list, and its group names in the
        // 200-pixel "Unlocked" notice and the group list at x 140.
        EXPECT_LE(font->textWidth(("Using Stage Set: " + set.title).c_str()), 320) << set.title;
        // The author line needs the label's width, the name's width and 16 more pixels, all within
        // 320.
        EXPECT_LE(font->textWidth(set.author.c_str()) + font->textWidth("Author: ") + 16, 320) << set.author;
        for (const std::string& group : set.groupNames) {
            EXPECT_LE(font->textWidth(group.c_str()), 200) << group;
            // Starting at x 140, a group name may be at most 180 wide, which is stricter than the
            // 200 of the notice above.
            EXPECT_LE(140 + font->textWidth(group.c_str()), 320) << group;
        }
    }
}
