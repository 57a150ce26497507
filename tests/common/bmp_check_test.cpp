// Pictures are checked field by field before the graphics library's loader
// sees them; every hostile file here is built in the test.
#include "common/bmp_check.h"

#include "support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace pomrel;
using namespace bmp_bytes;

namespace {

// Three rows of four pixels: two runs; one run of four; an absolute block of
// three and a run of one. Then the end mark.
const Bytes kRle8Runs{2, 5, 2, 6, 0, 0, 4, 1, 0, 0, 0, 3, 7, 8, 9, 0, 1, 7, 0, 1};

} // namespace

TEST(BmpCheck, WellFormedPicturesPass)
{
    for (uint16_t bits : {1, 4, 8, 16, 24, 32})
        EXPECT_EQ(checkBmp(bmp(5, 3, bits)).fault, BmpFault::none) << bits << " bits";
    EXPECT_EQ(checkBmp(bmp(4, 3, 16, 3)).fault, BmpFault::none) << "bit fields";
    EXPECT_EQ(checkBmp(bmp(4, 3, 8, 1, kRle8Runs)).fault, BmpFault::none);
    EXPECT_EQ(checkBmp(bmp(4, 2, 4, 2, {4, 0x12, 0, 0, 0, 4, 0x12, 0x34, 0, 1})).fault, BmpFault::none);
    EXPECT_EQ(checkBmp(os2(5, 3, 8)).fault, BmpFault::none);
    EXPECT_EQ(checkBmp(os2(5, 3, 24)).fault, BmpFault::none);
    EXPECT_EQ(checkBmp(bmp(kMaxPictureSide, 1, 8)).fault, BmpFault::none);

    // The extent is where the pixel data ends, whatever follows it.
    Bytes trailing = bmp(5, 3, 8);
    const std::size_t size = trailing.size();
    trailing.resize(size + 100, 0xEE);
    EXPECT_EQ(checkBmp(trailing).extent, size);
}

TEST(BmpCheck, EveryHeaderFieldIsChecked)
{
    const Bytes good = bmp(4, 3, 8);
    const uint32_t size = uint32_t(good.size());
    struct Case {
        const char* what;
        Bytes bytes;
        BmpFault fault;
    };
    const std::vector<Case> cases{
        {"empty", {}, BmpFault::tooShort},
        {"file header only", Bytes(good.begin(), good.begin() + 14), BmpFault::tooShort},
        {"info header cut", Bytes(good.begin(), good.begin() + 30), BmpFault::tooShort},
        {"signature", with(good, 0, 'P', 1), BmpFault::notBmp},
        {"V5 header", with(good, kInfoSizeAt, 124), BmpFault::headerSize},
        {"header size 0", with(good, kInfoSizeAt, 0), BmpFault::headerSize},
        {"width 0", with(good, kWidthAt, 0), BmpFault::size},
        {"width negative", with(good, kWidthAt, uint32_t(-4)), BmpFault::size},
        {"width 8193", with(good, kWidthAt, 8193), BmpFault::size},
        {"row length overflows", with(good, kWidthAt, 0x7FFFFFFF), BmpFault::size},
        {"height 0", with(good, kHeightAt, 0), BmpFault::size},
        {"top-down", with(good, kHeightAt, uint32_t(-3)), BmpFault::size},
        {"height INT_MIN", with(good, kHeightAt, 0x80000000u), BmpFault::size},
        {"planes 0", with(good, kPlanesAt, 0, 2), BmpFault::planes},
        {"planes 2", with(good, kPlanesAt, 2, 2), BmpFault::planes},
        {"0 bits", with(good, kBitsAt, 0, 2), BmpFault::bitsPerPixel},
        {"7 bits", with(good, kBitsAt, 7, 2), BmpFault::bitsPerPixel},
        {"64 bits", with(good, kBitsAt, 64, 2), BmpFault::bitsPerPixel},
        {"RLE8 of 24 bits", with(bmp(4, 3, 24), kCompressionAt, 1), BmpFault::bitsPerPixel},
        {"RLE4 of 8 bits", with(good, kCompressionAt, 2), BmpFault::bitsPerPixel},
        {"bit fields of 8 bits", with(good, kCompressionAt, 3), BmpFault::bitsPerPixel},
        {"JPEG", with(good, kCompressionAt, 4), BmpFault::compression},
        {"compression huge", with(good, kCompressionAt, 0xFFFFFFFF), BmpFault::compression},
        {"257 colours", with(good, kColoursAt, 257), BmpFault::paletteCount},
        {"17 colours of 4 bits", with(bmp(4, 3, 4), kColoursAt, 17), BmpFault::paletteCount},
        {"colours huge", with(good, kColoursAt, 0xFFFFFFFF), BmpFault::paletteCount},
        {"data offset 0", with(good, kDataOffsetAt, 0), BmpFault::dataOffset},
        {"data inside the palette", with(good, kDataOffsetAt, 14 + 40 + 100), BmpFault::dataOffset},
        {"data past the end", with(good, kDataOffsetAt, size + 1), BmpFault::dataOffset},
        {"data offset near 2^31", with(good, kDataOffsetAt, 0x7FFFFFF0), BmpFault::dataOffset},
        {"last row cut", Bytes(good.begin(), good.end() - 1), BmpFault::pixelData},
        {"huge declared size", with(with(bmp(4, 3, 24), kWidthAt, 8192), kHeightAt, 8192), BmpFault::pixelData},
        {"OS/2 0 bits", with(os2(4, 3, 8), 24, 0, 2), BmpFault::bitsPerPixel},
        {"OS/2 width 0", with(os2(4, 3, 8), 18, 0, 2), BmpFault::size},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkBmp(c.bytes).fault, c.fault) << c.what;
        // The header alone, given the file's real size, already tells.
        EXPECT_EQ(checkBmpHeader(c.bytes, c.bytes.size()).fault, c.fault) << c.what;
    }
}

TEST(BmpCheck, RunsStayInsideThePictureAndTheFile)
{
    struct Case {
        const char* what;
        Bytes runs;
    };
    const std::vector<Case> cases{
        {"run past the row", {5, 1, 0, 1}},
        {"run after the last row", {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}},
        {"absolute block past the row", {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}},
        {"absolute block past the file", {0, 200, 1, 2}},
        {"skip past the row", {0, 2, 5, 0, 0, 1}},
        {"skip past the last row", {0, 2, 0, 4, 0, 1}},
        {"skip cut short", {0, 2, 1}},
        {"no end mark", {2, 5}},
        {"nothing at all", {}},
        {"end of line past the last row", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkBmp(bmp(4, 3, 8, 1, c.runs)).fault, BmpFault::rleRun) << c.what;
    // RLE4 counts pixels, two to a byte.
    EXPECT_EQ(checkBmp(bmp(4, 2, 4, 2, {0, 6, 0x12, 0x34, 0x56, 0, 0, 1})).fault, BmpFault::rleRun);
    EXPECT_EQ(checkBmp(bmp(4, 2, 4, 2, {0, 4, 0x12, 0, 1})).fault, BmpFault::rleRun) << "block past the file";
}

// An absolute block must find all its bytes, its padding included, inside the
// checked data. The bytes the check is given end before the block's last
// byte; beyond them in memory lie the rest of the block and an end mark, so a
// check that lets the block run one byte long reads on and passes.
TEST(BmpCheck, AnAbsoluteBlockNeedsEveryByteInsideTheData)
{
    struct Case {
        const char* what;
        Bytes runs;
    };
    const std::vector<Case> cases{
        {"four pixels", {0, 4, 1, 2, 3, 4, 0, 1}},
        {"three pixels and their padding", {0, 3, 1, 2, 3, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Bytes whole = bmp(4, 1, 8, 1, c.runs);
        EXPECT_EQ(checkBmp(whole).fault, BmpFault::none) << c.what;
        // Cut where the block lacks its last byte.
        const std::span<const uint8_t> cut = std::span(whole).first(whole.size() - 3);
        EXPECT_EQ(checkBmp(cut).fault, BmpFault::rleRun) << c.what;
    }
}
