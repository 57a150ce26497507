// Pictures reach the graphics library only after the header check, from the
// bytes already read; a refused one is null, like a missing one, and the log
// names it.
#include "support/file_bytes.h"
#include "support/game/map_fixture.h"

#include "platform/picture.h"
#include "support/bmp_bytes.h"

#include <algorithm>

using namespace bmp_bytes;

namespace {

} // namespace

using PictureTest = MapTest;

// The file is saved in upper case with forward slashes and found through a lower-case path with
// backslashes; its pixels must match what was drawn.
TEST_F(PictureTest, LoadsTheSamePixelsAsTheLibraryFromItsFile)
{
    BITMAP* drawn = create_bitmap(7, 5);
    clear_to_color(drawn, makecol(0, 0, 255));
    putpixel(drawn, 3, 2, makecol(255, 255, 0));
    ASSERT_EQ(save_bmp("BITMAP/BG/P.BMP", drawn, nullptr), 0);

    BITMAP* loaded = loadPicture("bitmap\\bg\\p.bmp");
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->w, 7);
    ASSERT_EQ(loaded->h, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(getpixel(loaded, x, y), getpixel(drawn, x, y)) << x << "," << y;
    destroyPicture(loaded);
    destroy_bitmap(drawn);
}

TEST_F(PictureTest, EveryKindThatPassesTheCheckIsSafeToLoad)
{
    // Variants from the bmp and os2 builders that all pass the header check; none may be refused,
    // though the library may still return null for some.
    const std::vector<Bytes> kinds{bmp(5, 3, 1),
                                   bmp(5, 3, 4),
                                   bmp(5, 3, 8),
                                   bmp(5, 3, 16),
                                   bmp(5, 3, 24),
                                   bmp(5, 3, 32),
                                   bmp(4, 3, 16, 3),
                                   bmp(4, 3, 32, 3),
                                   bmp(4, 3, 8, 1, {2, 5, 2, 6, 0, 0, 4, 1, 0, 0, 0, 3, 7, 8, 9, 0, 1, 7, 0, 1}),
                                   bmp(4, 2, 4, 2, {4, 0x12, 0, 0, 0, 4, 0x12, 0x34, 0, 1}),
                                   os2(5, 3, 8),
                                   os2(5, 3, 24)};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        writeFile("K.BMP", kinds[i]);
        // The library may not know every kind; it must not fail on any.
        BITMAP* picture = loadPicture("K.BMP");
        if (picture) {
            // Any picture that does load has a width of at least 4.
            EXPECT_GE(picture->w, 4) << "kind " << i;
            destroyPicture(picture);
        }
    }
    const auto log = logLines();
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("Refused"); }));
}

TEST_F(PictureTest, ARefusedPictureIsNullAndLogged)
{
    // A patched width and a run table the check rejects are each refused with a reason; the
    // missing file gives null too but adds no log line.
    writeFile("BITMAP/BG/WIDE.BMP", with(bmp(4, 3, 8), kWidthAt, 0x7FFFFFFF));
    writeFile("BITMAP/BG/RUNS.BMP", bmp(4, 3, 8, 1, {5, 1, 0, 1}));
    EXPECT_EQ(loadPicture("BITMAP\\BG\\WIDE.BMP"), nullptr);
    EXPECT_EQ(loadPicture("BITMAP\\BG\\RUNS.BMP"), nullptr);
    EXPECT_EQ(loadPicture("BITMAP\\BG\\MISSING.BMP"), nullptr);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Refused picture BITMAP\\BG\\WIDE.BMP: bad size",
                                                    "Refused picture BITMAP\\BG\\RUNS.BMP: bad RLE run"}));
}
