// Pixel grids: characters become palette entries, derived frames are
// transformed copies, and the mirrored row faces the other way.
#include "palette.h"
#include "pixel_sheet.h"
#include "text_source.h"

#include <gtest/gtest.h>

using namespace assets;

namespace {

std::vector<SheetPicture> read(const std::string& text)
{
    SourceLines source = SourceLines::fromText("test.pix", text);
    return readPixelSheets(source);
}

} // namespace

TEST(PixelSheet, FramesSideBySideWithAMirroredRow)
{
    // Each frame is a 2x2 cell and the two frames sit side by side, so the sheet is 4 wide;
    // mirror-row adds a flipped copy of that row below, so it is 4 high; "frame 0 rot90" builds
    // the second frame from the first.
    const auto pictures = read("colour . clear k black w white\n"
                               "output A.BMP\ncell 2 2\nmirror-row\n"
                               "frame\nkw\n..\n"
                               "frame 0 rot90\n");
    ASSERT_EQ(pictures.size(), 1u);
    const IndexedImage& img = pictures[0].image;
    ASSERT_EQ(img.width, 4);
    ASSERT_EQ(img.height, 4);
    // Frame 0 as written: k gives black at (0,0), w gives white at (1,0), and the dots of its
    // second row give clear.
    EXPECT_EQ(img.at(0, 0), kBlack);
    EXPECT_EQ(img.at(1, 0), kWhite);
    EXPECT_EQ(img.at(0, 1), kClear);
    // Mirrored below.
    EXPECT_EQ(img.at(1, 2), kBlack);
    // Row 0 read "kw"; its mirrored copy on row 2 reads "wk", flipped left to right.
    EXPECT_EQ(img.at(0, 2), kWhite);
    // Turned a quarter clockwise: the top row becomes the right column.
    EXPECT_EQ(img.at(2 + 1, 0), kBlack);
    EXPECT_EQ(img.at(2 + 1, 1), kWhite);
    EXPECT_EQ(img.at(2 + 0, 0), kClear);
}

TEST(PixelSheet, MistakesNameTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"colour . clear\noutput A.BMP\ncell 2 1\nframe\n...\n", "test.pix:5: grid row has 3 characters"},
        {"colour . clear\noutput A.BMP\ncell 2 1\nframe\n.x\n", "no colour for character 'x'"},
        {"colour . nocolour\n", "unknown colour nocolour"},
        {"frame\n", "before any output line"},
        {"colour . clear\noutput A.BMP\ncell 2 1\nframe 1\n", "does not exist yet"},
    };
    // Every case must throw SourceError whose text holds the expected words; the first also checks
    // the "test.pix:5" prefix, which points at the grid row with three characters.
    for (const auto& c : cases) {
        try {
            read(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(Palette, OnlyIndexZeroLooksLikeTheMask)
{
    // Entry 0 holds the mask colour, magenta; no other entry may look like it, and asking for the
    // nearest colour to magenta itself must not give kClear.
    const auto& p = gamePalette();
    EXPECT_EQ(p[0], (Rgb{255, 0, 255}));
    for (int i = 1; i < kPaletteSize; ++i)
        EXPECT_FALSE(looksLikeMask(p[size_t(i)])) << i;
    EXPECT_NE(nearestColour({255, 0, 255}), kClear) << "opaque art never picks the mask";
}
