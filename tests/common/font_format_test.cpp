#include "common/encoding.h"
#include "common/font_format.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pomrel;
using Bytes = std::vector<uint8_t>;

namespace {

const Bytes kGoldenFont = fromHex("51 46 32 30 30 36"                                 // QF2006
                                  "0C 00 00 00 04 00 00 00 0E 00 00 00"               // height 12, space 4, line 14
                                  "02 00 00 00"                                       // two glyphs
                                  "41 00 00 00 10 00 00 00 20 00 00 00 08 00 00 00"   // "A" at 16,32, 8 wide
                                  "C3 00 00 00 05 00 01 00 FF FF FF FF 09 00 00 00"); // "$C" at 65541,-1

} // namespace

TEST(FontFormat, GoldenBytesReadAndWriteBackIdentically)
{
    const FontParse parsed = parseFontFile(kGoldenFont);
    ASSERT_EQ(parsed.status, ParseStatus::ok);
    const FontRecord expected{12, 4, 14, {{65, 16, 32, 8}, {195, 65541, -1, 9}}};
    EXPECT_EQ(parsed.font, expected);
    EXPECT_EQ(writeFontFile(expected), kGoldenFont);
}

TEST(FontFormat, MagicCountsAndShortFiles)
{
    Bytes lower = kGoldenFont;
    lower[0] = 'q';
    EXPECT_EQ(parseFontFile(lower).status, ParseStatus::wrongMagic) << "case counts";
    EXPECT_EQ(parseFontFile({}).status, ParseStatus::wrongMagic);

    // Cut inside the second record: the first stays, the half one is dropped.
    const Bytes cut(kGoldenFont.begin(), kGoldenFont.end() - 6);
    const FontParse parsed = parseFontFile(cut);
    EXPECT_EQ(parsed.status, ParseStatus::damaged);
    EXPECT_EQ(parsed.font.glyphs, (std::vector<GlyphRecord>{{65, 16, 32, 8}}));

    // A count far beyond the data reads what is there and is damaged; so is
    // a negative one, which reads nothing.
    for (const auto& [count, glyphs] : {std::pair{INT32_MAX, 2u}, {-1, 0u}, {INT32_MIN, 0u}}) {
        Bytes b = kGoldenFont;
        encodeInt(count, b.data() + 18);
        EXPECT_EQ(parseFontFile(b).font.glyphs.size(), glyphs) << count;
        EXPECT_EQ(parseFontFile(b).status, ParseStatus::damaged) << count;
    }
}
