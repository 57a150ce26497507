/*
 * Runs the blocking message box, waitForButton and the text wrapper against memory bitmaps and
 * scripted input. SetUp gives a 640x480 double-buffer configuration, a filled game picture in
 * virtualScreen and a black output in vScreen. The box must draw only on vScreen and return what
 * anyButton gives for the closing press. Pixel boxes found by colour compare the drawing with the
 * same text drawn in the library's font. The headless platform either lets the script drive the
 * box or answers it directly.
 */
#include "platform/build_config.h"
#include "platform/message_box.h"
#include "platform/text_wrap.h"
#include "platform/video.h"
#include "support/game/game_state_test.h"
#include "support/platform/input_script.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
    friend void PrintTo(const Box& b, std::ostream* os)
    {
        *os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
    }
};

// Frame buffers of a 640x480 double-buffer build as memory bitmaps.
class MessageScreenTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        buildConfig.width = 640;
        buildConfig.height = 480;
        buildConfig.method = RenderMethod::DoubleBuffer;
        set_color_depth(16);
        screenWidth = 640;
        screenHeight = 480;
        virtualScreen = create_bitmap(320, 240);
        vScreen = create_bitmap(640, 480);
        clear_to_color(virtualScreen, makecol(50, 60, 70));
        clear_to_color(vScreen, makecol(0, 0, 0));
        // Off, so messageBox reads the InputScript steps itself instead of taking the platform's
        // canned answer.
        headless.answerMessages = false;
    }
    void TearDown() override
    {
        destroy_bitmap(virtualScreen);
        destroy_bitmap(vScreen);
        virtualScreen = vScreen = nullptr;
    }

    // The smallest box around the pixels of one colour within a band of rows.
    static std::optional<Box> boxOf(BITMAP* bmp, int colour, int fromRow, int toRow)
    {
        // Empty until the first matching pixel, so a colour that never appears gives no box.
        std::optional<Box> box;
        for (int y = fromRow; y <= toRow; ++y) {
            for (int x = 0; x < bmp->w; ++x) {
                if (getpixel(bmp, x, y) != colour)
                    continue;
                if (!box)
                    box = Box{x, y, x, y};
                box->left = std::min(box->left, x);
                box->right = std::max(box->right, x);
                box->top = std::min(box->top, y);
                box->bottom = std::max(box->bottom, y);
            }
        }
        return box;
    }

    // Where a line lands when drawn as the layout says: black centred on x at
    // y, white over it 2 right and 2 up, in the library's font.
    static Box expectedBox(const char* text, int x, int y, int colour)
    {
        BITMAP* probe = create_bitmap(640, 480);
        // The same dark blue the box clears the output to, so only the two text colours stand out.
        clear_to_color(probe, makecol(0, 0, 128));
        textout_centre_ex(probe, font, text, x, y, makecol(0, 0, 0), -1);
        textout_centre_ex(probe, font, text, x + 2, y - 2, makecol(255, 255, 255), -1);
        const auto box = boxOf(probe, colour, 0, 479);
        destroy_bitmap(probe);
        // A colour that was not drawn gives a default-built box.
        return box.value_or(Box{});
    }

    static bool sameBitmap(BITMAP* a, BITMAP* b)
    {
        // Walks the size of a, so b must be at least as large.
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                if (getpixel(a, x, y) != getpixel(b, x, y))
                    return false;
        return true;
    }

    HeadlessPlatform headless;
};

} // namespace

TEST_F(MessageScreenTest, EnterHeldAtTheStartMustBeReleasedForAStep)
{
    InputScript script(6);
    // ENTER is down for three steps from the start, up for one, then down again. Only that last
    // press closes the box, with ENTER's value 1.
    script.steps(3, {{KEY_ENTER}});
    script.step();
    script.step({{KEY_ENTER}});
    EXPECT_EQ(messageBox("LOAD ERROR", "Unable to load"), 1);
    // First pass: no ticks yet. Second pass: six ticks; the fifth step decides,
    // so four were taken and the rest, the deciding one included, stay pending.
    EXPECT_EQ(script.polls, 5);
    EXPECT_EQ(tickCounter.load(), 2);
}

TEST_F(MessageScreenTest, OnlyActionKeysAndJoystickButtonsClose)
{
    const struct {
        Press press;
        int32_t result;
    } closers[] = {
        {{{KEY_ENTER}}, 1}, {{{KEY_ESC}}, 1}, {{{KEY_F2}}, 1}, {{{}, {0}}, 0}, {{{}, {5}}, 5},
    };
    for (const auto& c : closers) {
        InputScript script(1);
        // ENTER is held at the start and released, then come the eight keys that are no action.
        // The box must still be open at the eleventh step, so polls are 1 + 1 + 8 + 1.
        script.step({{KEY_ENTER}});
        script.step();
        for (int k : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_F1, KEY_F3, KEY_F4, KEY_SPACE})
            script.step({{k}});
        script.step(c.press);
        // The result is what anyButton gives for the press: 1 for each action key, the button's
        // number for a joystick button.
        EXPECT_EQ(messageBox("T", "t"), c.result);
        EXPECT_EQ(script.polls, 11);
    }
}

TEST_F(MessageScreenTest, LaidOutAtOutputResolutionLeavingVirtualScreenAlone)
{
    BITMAP* before = create_bitmap(320, 240);
    blit(virtualScreen, before, 0, 0, 0, 0, 320, 240);
    {
        InputScript script(1);
        script.steps(2);
        script.step({{KEY_ESC}});
        messageBox("Error!", "Unable to load FONT: DATA\\FONT.FNT");
        EXPECT_GE(script.frames, 2);
    }
    // The box draws only on the output bitmap, so the game's picture is intact when it returns.
    EXPECT_TRUE(sameBitmap(virtualScreen, before));
    destroy_bitmap(before);

    const int blueBackground = makecol(0, 0, 128);
    const int white = makecol(255, 255, 255), black = makecol(0, 0, 0);
    EXPECT_EQ(getpixel(vScreen, 0, 0), blueBackground);
    EXPECT_EQ(getpixel(vScreen, 639, 479), blueBackground);

    // Title in the band around y 12, text around y 50; the white copy sits 2
    // right and 2 up of its black shadow, both centred on x 320.
    const char* title = "Error!";
    const char* text = "Unable to load FONT: DATA\\FONT.FNT";
    // Rows 0 to 30 hold only the title and rows from 31 down only the text, so each colour's box
    // there belongs to one line.
    EXPECT_EQ(boxOf(vScreen, white, 0, 30), expectedBox(title, 320, 12, white));
    EXPECT_EQ(boxOf(vScreen, black, 0, 30), expectedBox(title, 320, 12, black));
    EXPECT_EQ(boxOf(vScreen, white, 31, 479), expectedBox(text, 320, 50, white));
    EXPECT_EQ(boxOf(vScreen, black, 31, 479), expectedBox(text, 320, 50, black));
}

// A message naming a long file used to run off both edges of a 320-pixel
// screen; now its lines stay inside the screen, one under the other.
TEST_F(MessageScreenTest, LongTextsWrapInsideASmallScreen)
{
    // A 320x240 output with a 75-character name: the white copy must stay off both edges and reach
    // at least the third line.
    screenWidth = 320;
    screenHeight = 240;
    destroy_bitmap(vScreen);
    vScreen = create_bitmap(320, 240);
    buildConfig.width = 320;
    buildConfig.height = 240;
    const std::string text = "Unable to open DEMOS\\" + std::string(50, 'X') + ".PDM";
    InputScript script(1);
    script.steps(2);
    script.step({{KEY_ESC}});
    messageBox("Error", text.c_str());

    const auto white = boxOf(vScreen, makecol(255, 255, 255), 31, 239);
    ASSERT_TRUE(white);
    EXPECT_GT(white->left, 0);
    EXPECT_LT(white->right, 319);
    EXPECT_GE(white->bottom, 48 + 2 * 12) << "three lines";
}

TEST(TextWrap, BreaksAtSpacesAndInsideWordsTooLongForALine)
{
    // Width is the character count, so the limit of 12 means 12 characters.
    const auto width = [](std::string_view s) { return int(s.size()); };
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"fits exactly", {"fits exactly"}},
        {"one two three four", {"one two", "three four"}},
        {"Unable to open ABCDEFGHIJKLMNOPQRST", {"Unable to", "open", "ABCDEFGHIJKL", "MNOPQRST"}},
        {"a\nb", {"a", "b"}},
        {"first line\n\nlast", {"first line", "", "last"}},
    };
    // A word longer than the limit starts its own line and is cut there, so ABCDEFGHIJKLMNOPQRST
    // gives 12 and 8. Empty text still gives one empty line, and each \n ends a line, blank ones
    // included.
    for (const auto& c : cases)
        EXPECT_EQ(wrapToWidth(c.text, 12, width), c.lines) << c.text;
    // With no space to break at, ten characters at width 4 are cut into 4, 4 and 2.
    EXPECT_EQ(wrapToWidth("abcdefghij", 4, width), (Lines{"abcd", "efgh", "ij"}));
}

TEST_F(MessageScreenTest, TheScreenShownIsTheOneAnsweredAndItsPressReturned)
{
    // With answers on, the platform records each box's title and text and returns the canned
    // press, button 7 here, without polling the script.
    headless.answerMessages = true;
    headless.answer = {{}, {7}};
    tickCounter = 0;
    // showError appears as a box titled Error!.
    showError("boom");
    EXPECT_EQ(messageBox("a", "b"), 7);
    ASSERT_EQ(headless.messages.size(), 2u);
    EXPECT_EQ(headless.messages[0].title, "Error!");
    EXPECT_EQ(headless.messages[0].text, "boom");
    EXPECT_EQ(headless.messages[1].title, "a");
    EXPECT_EQ(getpixel(vScreen, 0, 0), makecol(0, 0, 128)) << "the real screen was drawn";
    EXPECT_EQ(headless.polls, 0) << "the answer leaves the script alone";
}

TEST_F(MessageScreenTest, WaitForButtonPresentsTheCallersPicture)
{
    BITMAP* before = create_bitmap(320, 240);
    blit(virtualScreen, before, 0, 0, 0, 0, 320, 240);
    InputScript script(3);
    script.step({{}, {4}});
    script.step();
    script.step({{}, {4}});
    // Button 4 is held at the start, released, then pressed again; only the third step returns it.
    // One tick is left pending and virtualScreen is unchanged.
    EXPECT_EQ(waitForButton(), 4);
    EXPECT_EQ(script.polls, 3);
    EXPECT_EQ(tickCounter.load(), 1);
    EXPECT_TRUE(sameBitmap(virtualScreen, before));
    destroy_bitmap(before);
}
