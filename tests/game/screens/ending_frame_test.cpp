#include "ending_fixture.h"

#include "screens/ending_credits.h"
#include "screens/ending_frame.h"
#include "screens/ending_resources.h"
#include "screens/ending_scene.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

BITMAP* filled(int w, int h, int colour)
{
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, colour);
    return b;
}

class EndingFrameTest : public EndingFixture {
protected:
    // Resources from the empty folder: every picture missing but the credits.
    std::unique_ptr<EndingResources> emptyResources() { return std::make_unique<EndingResources>(virtualScreen); }

    // The sunset's pictures, each a colour of its own, with the top-left
    // pixel of the sun and of the cliff in the mask colour.
    void givePictures(EndingResources& r)
    {
        r.sky = filled(320, 176, sky());
        r.water = filled(320, 64, water());
        r.sun = filled(40, 30, sun());
        putpixel(r.sun, 0, 0, bitmap_mask_color(r.sun));
        r.cliff = filled(60, 100, cliff());
        putpixel(r.cliff, 0, 0, bitmap_mask_color(r.cliff));
        r.waveSheet = filled(2 * 98, 65, wave());
        r.sunsetAnim.sequences.resize(1);
        r.sunsetAnim.sequences[0].frameCount = 1;
        r.sunsetAnim.sequences[0].frames = {AnimFrame{8, 0}};
        r.sunsetAnim.sequenceCount = 1;
        r.sunsetAnim.loaded = true;
        setAnim(r.wave, &r.sunsetAnim, r.waveSheet, virtualScreen, 98, 65);
        r.wave.playAnim(0);
    }

    static int sky() { return makecol(0, 0, 200); }
    static int water() { return makecol(0, 100, 0); }
    static int sun() { return makecol(250, 200, 0); }
    static int cliff() { return makecol(100, 60, 20); }
    static int wave() { return makecol(150, 150, 250); }

    static int at(int x, int y) { return getpixel(virtualScreen, x, y); }
};

} // namespace

TEST_F(EndingFrameTest, DrawsTheSunsetInLayers)
{
    auto r = emptyResources();
    givePictures(*r);
    EndingScene scene = startEndingScene(r->sizes());
    scene.sunX = 10.7f;
    scene.waveX = 5.9f;
    scene.cliffX = 260.0f;
    drawEndingFrame(scene, *r, virtualScreen);

    EXPECT_EQ(at(0, 0), sky());
    EXPECT_EQ(at(0, 175), sky());
    EXPECT_EQ(at(0, 176), water());
    EXPECT_EQ(at(4, 200), water());
    // Positions are the integer parts.
    EXPECT_EQ(at(5, 176), wave());
    EXPECT_EQ(at(102, 239), wave());
    EXPECT_EQ(at(103, 200), water());
    EXPECT_EQ(at(11, 146), sun());
    EXPECT_EQ(at(49, 175), sun());
    EXPECT_EQ(at(9, 160), sky());
    EXPECT_EQ(at(260, 141), cliff());
    EXPECT_EQ(at(319, 239), cliff());
    // The mask colour of the sun and the cliff lets what is behind show.
    EXPECT_EQ(at(10, 146), sky());
    EXPECT_EQ(at(260, 140), sky());
}

TEST_F(EndingFrameTest, CreditsStayReadableOverTheDarkening)
{
    auto r = emptyResources();
    givePictures(*r);
    EndingScene scene = startEndingScene(r->sizes());
    scene.creditsY = 100.0f; // "Credits" on rows 100 to 103

    // Half dark: darker sky, no closing line yet.
    scene.overlay = OVERLAY_DARKENING;
    scene.overlayAlpha = 128.6f;
    drawEndingFrame(scene, *r, virtualScreen);
    const int halfDark = at(0, 0);
    EXPECT_NE(halfDark, sky());
    EXPECT_NE(halfDark, makecol(0, 0, 0));
    EXPECT_EQ(at(160, 101), white());
    EXPECT_EQ(at(160, 109), halfDark);

    // Full dark with the closing line: "Thank you for playing!" is 22 glyphs, 44 pixels, at x 138.
    scene.overlay = OVERLAY_CLOSING_LINE;
    scene.overlayAlpha = 255.0f;
    drawEndingFrame(scene, *r, virtualScreen);
    EXPECT_EQ(at(0, 0), makecol(0, 0, 0));
    EXPECT_EQ(at(160, 101), white());
    EXPECT_EQ(at(137, 109), makecol(0, 0, 0));
    EXPECT_EQ(at(138, 108), white());
    EXPECT_EQ(at(181, 111), white());
    EXPECT_EQ(at(182, 109), makecol(0, 0, 0));
}

TEST_F(EndingFrameTest, MissingPicturesAndOverlayDrawNothing)
{
    auto r = emptyResources();
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error|Unable to load ANIMATIONFILE: DATA\\SUNSET.ANM"}));
    destroy_bitmap(overlayBitmap);
    overlayBitmap = nullptr;

    EndingScene scene = startEndingScene(r->sizes());
    scene.overlay = OVERLAY_CLOSING_LINE;
    scene.overlayAlpha = 255.0f;
    scene.creditsY = 0.0f;
    // What the frame before left must not show through where the sky would be.
    clear_to_color(virtualScreen, makecol(10, 20, 30));
    drawEndingFrame(scene, *r, virtualScreen);

    EXPECT_EQ(at(0, 50), makecol(0, 0, 0));
    EXPECT_EQ(at(0, 200), makecol(0, 0, 0));
    EXPECT_EQ(at(160, 1), white());   // the credits
    EXPECT_EQ(at(150, 109), white()); // the closing line
}

TEST_F(EndingFrameTest, CreditsPictureHoldsItsLinesCentredOnTransparency)
{
    const auto lines = endingCreditLines();
    std::vector<int> ys;
    for (const CreditLine& line : lines)
        ys.push_back(line.y);
    EXPECT_EQ(ys, (std::vector<int>{0, 32, 48, 64, 80, 128, 160, 176, 208}));
    EXPECT_STREQ(lines[0].text, "Credits");
    const char* const prefixes[] = {"Programmed by ", "Graphics by ", "Music by ", "SFX by "};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(std::strncmp(lines[std::size_t(i) + 1].text, prefixes[i], std::strlen(prefixes[i])), 0) << i;
    EXPECT_STREQ(lines[5].text, "Leveldesign:");

    for (int depth : {16, 8}) {
        useDepth(depth);
        BITMAP* picture = makeCreditsPicture();
        ASSERT_NE(picture, nullptr);
        // At 8 bits the mask is index 0, not the palette entry nearest magenta.
        const int mask = depth == 8 ? 0 : makecol(255, 0, 255);
        EXPECT_EQ(getpixel(picture, 0, 0), mask) << depth;
        EXPECT_EQ(getpixel(picture, 319, 239), mask) << depth;
        for (const CreditLine& line : lines) {
            const int width = int(std::strlen(line.text)) * kGlyphWidth;
            const int x = (320 - width) / 2;
            EXPECT_EQ(getpixel(picture, x - 1, line.y), mask) << line.text;
            EXPECT_EQ(getpixel(picture, x, line.y), white()) << line.text;
            EXPECT_EQ(getpixel(picture, x + width - 1, line.y + kGlyphHeight - 1), white()) << line.text;
            EXPECT_EQ(getpixel(picture, x, line.y + kGlyphHeight), mask) << line.text;
        }
        destroy_bitmap(picture);
    }
}
