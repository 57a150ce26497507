#include "support/game/front_end_fixture.h"

#include "screens/dim_bitmap.h"

namespace {

class Backdrop : public FrontEndFixture {
protected:
    static int redAt(int x, int y) { return getr(getpixel(virtualScreen, x, y)); }
};

} // namespace

// The picture moves right by the scroll and comes back in on the left;
// its mask colour leaves black.
TEST_F(Backdrop, ScrolledPictureWrapsRoundAndShowsBlackThroughTheMask)
{
    BITMAP* picture = create_bitmap(320, 240);
    clear_to_color(picture, makecol(0, 0, 255));
    vline(picture, 0, 0, 239, makecol(255, 0, 0));
    vline(picture, 319, 0, 239, makecol(255, 255, 255));
    putpixel(picture, 5, 5, makecol(255, 0, 255));
    clear_to_color(virtualScreen, makecol(0, 255, 0));

    menuScrollX = 100;
    drawScrolledBackdrop(picture);
    EXPECT_EQ(redAt(100, 10), 255);                                     // the picture's first column
    EXPECT_EQ(getpixel(virtualScreen, 99, 10), makecol(255, 255, 255)); // its last one
    EXPECT_EQ(getpixel(virtualScreen, 150, 10), makecol(0, 0, 255));
    EXPECT_EQ(getpixel(virtualScreen, 105, 5), makecol(0, 0, 0));

    menuScrollX = 0;
    drawScrolledBackdrop(picture);
    EXPECT_EQ(redAt(0, 10), 255);
    EXPECT_EQ(getpixel(virtualScreen, 319, 10), makecol(255, 255, 255));

    // Without a picture the screen is black.
    drawScrolledBackdrop(nullptr);
    EXPECT_EQ(getpixel(virtualScreen, 160, 120), makecol(0, 0, 0));
    destroy_bitmap(picture);
}

TEST_F(Backdrop, DimmingHalvesTheBrightness)
{
    BITMAP* picture = create_bitmap(320, 240);
    clear_to_color(picture, makecol(255, 255, 255));
    dimBitmap(picture);
    const int c = getpixel(picture, 160, 120);
    EXPECT_NEAR(getr(c), 128, 8);
    EXPECT_NEAR(getg(c), 128, 8);
    EXPECT_NEAR(getb(c), 128, 8);
    destroy_bitmap(picture);
    dimBitmap(nullptr);
}
