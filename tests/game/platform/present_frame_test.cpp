/*
 * Checks presentFrame for each build. The game picture in virtualScreen is copied to the output as
 * is or doubled, and the rate text is drawn over it at output resolution when showFps is on.
 * Page-flip builds alternate pages, and missing buffers are skipped. A font of tiny block glyphs
 * and a pixel pattern that depends on position make any misplaced pixel show in a full comparison.
 */
#include "platform/font.h"
#include "platform/ticks.h"
#include "video_state.h"

#include <string>

namespace {

// Masked to the depth's range, so the value is a valid pixel in 8- and 16-bit builds alike.
int patternAt(int x, int y, int depth) { return (x * 31 + y * 17 + 5) & (depth == 8 ? 0xFF : 0xFFFF); }

class PresentFrameTest : public VideoState {
protected:
    void TearDown() override
    {
        gameFont.destroyFont();
        gameFont.initBitmapFont();
        VideoState::TearDown();
    }

    // The characters of the rate text as small blocks of differing widths
    // and cuts of one sheet, at the build's colour depth, so that what is
    // drawn and where it lands shows.
    static void giveGameFontBlockGlyphs()
    {
        gameFont.sheet = create_bitmap(4, 4);
        const int mask = bitmap_mask_color(gameFont.sheet);
        clear_to_color(gameFont.sheet, mask);
        rectfill(gameFont.sheet, 0, 0, 2, 3, makecol(255, 255, 255));
        // A hole in the white block makes a shifted or wrongly cut glyph show.
        putpixel(gameFont.sheet, 1, 1, mask);
        gameFont.glyphHeight = 4;
        gameFont.spaceWidth = 2;
        for (const char c : std::string("FPS:0123456789"))
            gameFont.glyphs[static_cast<unsigned char>(c)] = Glyph{int16_t(c % 2), 0, int16_t(1 + c % 3)};
    }

    void fillPattern()
    {
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                putpixel(virtualScreen, x, y, patternAt(x, y, buildConfig.colorDepth));
    }

    // What the output should hold: virtualScreen copied 1:1 or doubled.
    BITMAP* expectedCopy()
    {
        const int scale = buildConfig.highRes() ? 2 : 1;
        BITMAP* b = create_bitmap(screenWidth, screenHeight);
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                putpixel(b, x, y, patternAt(x / scale, y / scale, buildConfig.colorDepth));
        return b;
    }

    static int differingPixels(BITMAP* a, BITMAP* b)
    {
        int count = 0;
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                count += getpixel(a, x, y) != getpixel(b, x, y);
        return count;
    }
};

struct PresentCase {
    const char* build;
    float fps;
    const char* fpsText;
    int textY;
};

void PrintTo(const PresentCase& c, std::ostream* os) { *os << c.build << ' ' << c.fpsText; }

class PresentFrameCases : public PresentFrameTest, public ::testing::WithParamInterface<PresentCase> {};

} // namespace

TEST_P(PresentFrameCases, CopiesOrStretchesThenDrawsTheRateAtOutputResolution)
{
    const PresentCase& c = GetParam();
    useBuild(c.build);
    giveGameFontBlockGlyphs();
    headless.now = 5000;
    fillPattern();
    BITMAP* expected = expectedCopy();
    BITMAP* output = outputBitmap();

    // showFps is off here, so the output must equal the plain copy.
    presentFrame();
    EXPECT_EQ(differingPixels(output, expected), 0) << "without the rate";

    startFps();
    // Set after startFps, which clears the rate. Each case's text is the rate's whole part plus
    // one, so 0 shows 1, 29.0 shows 30 and 120.99 shows 121.
    fpsCounter.fps = c.fps;
    showFps = true;
    // Presenting moves activePage to the other page, so it is pointed back at the page under test.
    if (buildConfig.pageFlip())
        activePage = output; // present into the same page again
    presentFrame();
    BITMAP* withoutText = expectedCopy();
    // The expected text is drawn onto the expected picture at the case's row, 1 or 2 depending on
    // the build, with the same font.
    gameFont.drawTextRight(c.fpsText, c.textY, expected);
    EXPECT_GT(differingPixels(expected, withoutText), 0) << "the rate text draws something";
    EXPECT_EQ(differingPixels(output, expected), 0) << c.fpsText << " at y " << c.textY;

    destroy_bitmap(expected);
    destroy_bitmap(withoutText);
}

INSTANTIATE_TEST_SUITE_P(
    EightBuilds, PresentFrameCases,
    ::testing::Values(PresentCase{"LD16", 0.0f, "FPS: 1", 1}, // right after startFps
                      PresentCase{"LP8", 59.5f, "FPS: 60", 1}, PresentCase{"HD8", 0.0f, "FPS: 1", 2},
                      PresentCase{"HP16", 120.99f, "FPS: 121", 2}, PresentCase{"LD8", 29.0f, "FPS: 30", 1},
                      PresentCase{"LP16", 0.0f, "FPS: 1", 1}, PresentCase{"HD16", 7.2f, "FPS: 8", 2},
                      PresentCase{"HP8", 0.0f, "FPS: 1", 2}),
    [](const auto& info) { return std::string(info.param.build); });

TEST_F(PresentFrameTest, PageFlipBuildsDrawIntoPageTwoFirstAndThenAlternate)
{
    useBuild("LP16");
    // The first frame goes into page2, so page2 is first and page1 second.
    BITMAP* const first = page2;
    BITMAP* const second = page1;
    for (int frame = 1; frame <= 3; ++frame) {
        clear_to_color(virtualScreen, frame);
        presentFrame();
        EXPECT_EQ(getpixel(frame % 2 ? first : second, 10, 10), frame) << "frame " << frame;
        EXPECT_EQ(headless.lastPage, frame % 2 ? first : second) << "the page just drawn is shown";
        EXPECT_EQ(activePage, frame % 2 ? second : first) << "after frame " << frame;
    }
    // Frame 3 went into the first page, so the second still holds frame 2's colour.
    EXPECT_EQ(getpixel(second, 10, 10), 2);
}

TEST_F(PresentFrameTest, MissingBuffersAreNeverDrawnIntoButTheFrameStillCounts)
{
    useBuild("HD16");
    destroy_bitmap(virtualScreen);
    virtualScreen = nullptr;
    // With no game picture nothing is copied, but the frame still counts.
    presentFrame();
    destroy_bitmap(vScreen);
    vScreen = nullptr;
    showFps = true;
    // With no output buffer the rate text is not drawn either, yet both frames count.
    presentFrame();
    EXPECT_EQ(headless.frames, 2);
}
