#include "support/platform/input_script.h"

#include "platform/build_config.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "play/play_state.h"
#include "resources/game_graphics.h"
#include "screens/fades.h"
#include "support/game/game_state_test.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class Fades : public GameStateTest<> {
protected:
    void TearDown() override
    {
        for (BITMAP** b : {&virtualScreen, &vScreen, &overlayBitmap}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
        color_map = nullptr;
    }

    void useDepth(int depth)
    {
        buildConfig.colorDepth = depth;
        set_color_depth(depth);
        if (depth == 8) {
            // Index 0 is black here, as it may be in the game's palette.
            set_palette(default_palette);
            create_trans_table(&translucencyTable, default_palette, 128, 128, 128, nullptr);
            color_map = &translucencyTable;
        }
        virtualScreen = create_bitmap(320, 240);
        vScreen = create_bitmap(320, 240);
        overlayBitmap = makeBlackBitmap(320, 240);
    }

    // Records one pixel of every frame shown.
    void recordFrames()
    {
        headless.afterFrame = [this] { shown.push_back(getpixel(virtualScreen, 5, 5)); };
    }

    HeadlessPlatform headless;
    std::vector<int> shown;
};

// The grey of the pictures under black at alpha a, as the 16-bit blender
// gives it (within the rounding of 5 bits a channel).
int expectedRed(int alpha) { return getr(makecol(200, 200, 200)) * (255 - alpha) / 255; }

} // namespace

TEST_F(Fades, FadeOutDarkensTheSnapshotBy12AStepFor22Steps)
{
    useDepth(16);
    clear_to_color(virtualScreen, makecol(200, 200, 200));
    InputScript script;
    recordFrames();
    fadeOut();

    EXPECT_EQ(script.polls, 22);
    // The step that reaches 255 ends the fade with its tick still pending.
    EXPECT_EQ(tickCounter.load(), 1);
    ASSERT_EQ(shown.size(), 22u);
    // Every frame starts again from the snapshot: alpha 0, 12, ... 252.
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(getr(shown[i]), expectedRed(12 * int(i)), 7) << "frame " << i;
}

TEST_F(Fades, WithoutATickTheSameAlphaIsDrawnAgain)
{
    useDepth(16);
    clear_to_color(virtualScreen, makecol(200, 200, 200));
    InputScript script(0);
    recordFrames();
    const auto record = headless.afterFrame;
    headless.afterFrame = [&] {
        record();
        // The clock stands still for the first three frames.
        if (shown.size() >= 3)
            ++tickCounter;
    };
    fadeOut();
    ASSERT_EQ(shown.size(), 24u);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(shown[1], shown[2]);
    EXPECT_NEAR(getr(shown[3]), expectedRed(12), 7);
    EXPECT_LT(getr(shown[3]), getr(shown[2]));
}

TEST_F(Fades, FadingInStartsBlackAndEndsAtAlpha3)
{
    useDepth(16);
    InputScript script;
    recordFrames();
    fadeOverPicture([] { clear_to_color(virtualScreen, makecol(200, 200, 200)); }, 255, -12);
    EXPECT_EQ(script.polls, 22);
    ASSERT_EQ(shown.size(), 22u);
    EXPECT_EQ(getr(shown.front()), 0);
    EXPECT_NEAR(getr(shown.back()), expectedRed(3), 7);
}

TEST_F(Fades, TheWorldFadesTake22StepsEach)
{
    useDepth(16);
    for (auto fade : {fadeWorldToBlack, fadeInFromBlack}) {
        InputScript script;
        fade(currentPlay);
        EXPECT_EQ(script.polls, 22);
        EXPECT_EQ(script.frames, 22);
    }
}

// In 8-bit builds the table halves the picture whatever the alpha; an overlay
// cleared to palette index 0 would be left out as the mask colour.
TEST_F(Fades, EightBitFadesDrawEveryFrameAtHalfThroughTheTable)
{
    useDepth(8);
    const int white = makecol(255, 255, 255);
    clear_to_color(virtualScreen, white);
    InputScript script;
    recordFrames();
    fadeOut();
    ASSERT_EQ(shown.size(), 22u);
    const int half = translucencyTable.data[makecol(0, 0, 0)][white];
    EXPECT_NE(half, white);
    for (int pixel : shown)
        EXPECT_EQ(pixel, half);
}

TEST_F(Fades, AMissingOverlayLeavesThePictureAndStillEnds)
{
    useDepth(16);
    destroy_bitmap(overlayBitmap);
    overlayBitmap = nullptr;
    const int grey = makecol(200, 200, 200);
    clear_to_color(virtualScreen, grey);
    InputScript script;
    fadeOut();
    EXPECT_EQ(script.polls, 22);
    EXPECT_EQ(getpixel(virtualScreen, 5, 5), grey);
}
