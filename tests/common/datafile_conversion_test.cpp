/*
 * Checks that convertDataSource turns a data source's lines into bytes and an item count: numbers
 * become four-byte values low byte first, '$' items become strings led by their length, and '#'
 * items become raw text with no count. The helpers build the expected bytes the same way: num
 * writes a value, str puts a length before its text, and cat joins the pieces. Each case compares
 * both the bytes and the count that come back.
 */
#include "common/datafile_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

pomrel::DataConversion convert(const std::string& text)
{
    // The text's characters are viewed as unsigned bytes where they lie, so bytes above 0x7F such
    // as 0xE9 reach the converter as they are.
    return pomrel::convertDataSource(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes num(int32_t v)
{
    // Going through uint32_t keeps the shifts defined for negative values. For example, -32768
    // gives 00 80 FF FF.
    const auto u = uint32_t(v);
    return {uint8_t(u), uint8_t(u >> 8), uint8_t(u >> 16), uint8_t(u >> 24)};
}

Bytes str(const std::string& s)
{
    // The length comes first as a four-byte number, with no terminator after the text, so
    // str("ab") is 02 00 00 00 'a' 'b'.
    Bytes b = num(int32_t(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(DataFileConversion, FiveLineExample)
{
    const auto result = convert("#QF2006\n12\n;glyph height\n2.5\n$A\n");
    // '#QF2006' writes its text raw with no count, 12 becomes 0C 00 00 00, and the comment line
    // adds nothing. 2.5 comes out as 2, and '$A' is a string of length 1. That makes four items,
    // since the comment is not counted.
    const Bytes expected = {'Q', 'F', '2', '0', '0', '6', 0x0C, 0, 0, 0, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x41};
    EXPECT_EQ(result.bytes, expected);
    EXPECT_EQ(result.itemCount, 4);
}

struct Case {
    const char* name;
    std::string source;
    Bytes bytes;
    int count;
};
// Lets gtest name a failing parameter by its case name instead of printing its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ItemTest : public testing::TestWithParam<Case> {};

TEST_P(ItemTest, WritesAndCounts)
{
    const Case& c = GetParam();
    const auto result = convert(c.source);
    EXPECT_EQ(result.bytes, c.bytes);
    EXPECT_EQ(result.itemCount, c.count);
}

// Some cases show what is not obvious. 32768 is out of range, so it is counted but writes nothing.
// -0.5 gives 0. Letters read as 0 after any leading digits. A comma inside a comment line still
// starts an item worth 0.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemTest,
    testing::Values(Case{"NumbersOnOneLine", "10,20,30\n10, 20 ,\t30",
                         cat({num(10), num(20), num(30), num(10), num(20), num(30)}), 6},
                    Case{"QuotedStringHoldsComma", "\"$Hello, world\"", str("Hello, world"), 1},
                    Case{"UnquotedCommaSplits", "$Hello, world", cat({str("Hello"), num(0)}), 2},
                    Case{"QuotesRemovedFromString", "$\"say hi\"\n$a\"b\"c", cat({str("say hi"), str("abc")}), 2},
                    Case{"QuotedRawKeepsLeadingBlanksAndCommas", "\"#  x, y\"", bytesOf("  x, y"), 1},
                    Case{"RawKeepsInnerQuotes", "#a\"b", bytesOf("a\"b"), 1},
                    Case{"DollarAloneIsEmptyString", "$", num(0), 1}, Case{"HashAloneWritesNothing", "#", {}, 1},
                    Case{"CommentsAndBlankLinesOnly", "; a comment\n\n   \n;another\n", {}, 0},
                    Case{"EmptySource", "", {}, 0},
                    Case{"EmptyItemsSkipped", "1,,2,\n,3", cat({num(1), num(2), num(3)}), 3},
                    Case{"QuotedEmptyItemSkipped", "\"\",5", num(5), 1}, Case{"BlankInNumber", "1 000", num(1000), 1},
                    Case{"Exponent", "1e3", num(1000), 1}, Case{"DExponent", "1D2", num(100), 1},
                    Case{"MinusHalf", "-0.5", num(0), 1}, Case{"Hexadecimal", "&H10", num(16), 1},
                    Case{"Octal", "&O17", num(15), 1}, Case{"OutOfRangeSkippedButCounted", "32768\n7", num(7), 2},
                    Case{"Lowest", "-32768", Bytes{0x00, 0x80, 0xFF, 0xFF}, 1},
                    Case{"Letters", "abc,12abc", cat({num(0), num(12)}), 2},
                    Case{"BlanksAroundItemsDropped", "  $abc  \n\t#def \t", cat({str("abc"), bytesOf("def")}), 2},
                    Case{"TextAfterClosingQuoteIgnored", "\"$ab\"cd,7", cat({str("ab"), num(7)}), 2},
                    Case{"UnclosedQuoteEndsWithLine", "\"$ab, c\n5", cat({str("ab, c"), num(5)}), 2},
                    Case{"CommaInCommentStartsAnItem", ";height, in pixels\n", num(0), 1},
                    Case{"BytesPassUnchanged", "$\xE9\xFF\n#\x80", cat({str("\xE9\xFF"), Bytes{0x80}}), 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DataFileConversion, LineEndsAreInterchangeable)
{
    const std::string lf = "#QF\n$two words\n\n\"$a, b\n;c\n1,2\n";
    const auto expected = convert(lf);
    // Every LF is rewritten as CR LF, and then as a lone CR, and each version must give the same
    // bytes and count as the LF text.
    for (const char* end : {"\r\n", "\r"}) {
        std::string other;
        for (char c : lf)
            other += c == '\n' ? std::string(end) : std::string(1, c);
        const auto result = convert(other);
        EXPECT_EQ(result.bytes, expected.bytes) << "line end " << (end[1] ? "CR LF" : "CR");
        EXPECT_EQ(result.itemCount, expected.itemCount);
    }
    // The blank line adds nothing, and the unclosed quote runs to the end of its line, so 'a, b'
    // stays one string.
    EXPECT_EQ(expected.bytes, cat({bytesOf("QF"), str("two words"), str("a, b"), num(1), num(2)}));
}

TEST(DataFileConversion, CountStopsAt32767ButItemsAreStillWritten)
{
    std::string source;
    // Each of the 32767 bare '#' lines counts as an item but writes nothing. The count is
    // therefore full before A and B, which still reach the bytes.
    for (int i = 0; i < 32767; ++i)
        source += "#\n";
    source += "#A\n#B\n";
    const auto result = convert(source);
    EXPECT_EQ(result.itemCount, 32767);
    EXPECT_EQ(result.bytes, bytesOf("AB"));
}

} // namespace
