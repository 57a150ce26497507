/*
 * Table tests for pomrel::readNumberText, which reads text as a 16-bit integer and reports whether
 * it fitted and whether the whole text was a number. Each Case gives the text, the value expected
 * after rounding and clamping, and the range flag. The parameterised test checks those two, and a
 * separate test checks wholeText.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* text;
    int value;
    bool inRange;
};

// Names the case in test lists by its text and result, not by its bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << testing::PrintToString(std::string(c.text)) << " reads " << c.value << (c.inRange ? "" : " out of range");
}

class NumberTextTest : public testing::TestWithParam<Case> {};

TEST_P(NumberTextTest, ReadsAsTheToolsDo)
{
    const Case& c = GetParam();
    const pomrel::NumberText n = pomrel::readNumberText(c.text);
    // The text is printed with each failure, so a failing row names its input.
    EXPECT_EQ(n.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(n.inRange, c.inRange) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    testing::Values(
        // blanks anywhere, the longest leading number, nothing gives 0
        Case{"12", 12, true}, Case{"1 000", 1000, true}, Case{" - 4\t2\n", -42, true}, Case{"12abc", 12, true},
        Case{"abc", 0, true}, Case{"", 0, true}, Case{"-", 0, true}, Case{".", 0, true}, Case{"+7", 7, true},
        Case{"1.2.3", 1, true}, Case{"--5", 0, true}, Case{"inf", 0, true}, Case{"nan", 0, true}, Case{"0x10", 0, true},
        Case{"1,5", 1, true},
        // fractions and exponents
        Case{".5", 0, true}, Case{"5.", 5, true}, Case{"1e3", 1000, true}, Case{"1E+3", 1000, true},
        Case{"25e-1", 2, true}, Case{"1e", 1, true}, Case{"2e-", 2, true}, Case{"1e 2", 100, true},
        // "D" is an exponent mark as "E" is, in either case and with a sign
        Case{"1D2", 100, true}, Case{"1d3", 1000, true}, Case{"2.5D+1", 25, true}, Case{"15D-1", 2, true},
        Case{"1D", 1, true}, Case{"3d-", 3, true}, Case{"1D9", 32767, false}, Case{"-1D999", -32768, false},
        Case{"1D-999", 0, true}, Case{"1DE2", 1, true}, Case{"1E2D3", 100, true},
        // rounding halves to the even neighbour
        Case{"2.5", 2, true}, Case{"3.5", 4, true}, Case{"-2.5", -2, true}, Case{"-0.5", 0, true},
        Case{"0.51", 1, true}, Case{"-3.5", -4, true}, Case{"2.4999", 2, true},
        // the 16-bit range, after rounding
        Case{"32767", 32767, true}, Case{"-32768", -32768, true}, Case{"32768", 32767, false},
        Case{"-32769", -32768, false}, Case{"32767.5", 32767, false}, Case{"-32768.5", -32768, true},
        Case{"1e999", 32767, false}, Case{"-1e999", -32768, false}, Case{"1e-999", 0, true}, Case{"0.0e99999", 0, true},
        Case{"100000000000000000000", 32767, false},
        // hexadecimal and octal: 16-bit patterns
        Case{"&H10", 16, true}, Case{"&h1f", 31, true}, Case{"&O17", 15, true}, Case{"&o8", 0, true},
        Case{"&H7FFF", 32767, true}, Case{"&H8000", -32768, true}, Case{"&HFFFF", -1, true},
        Case{"&H0000FFFF", -1, true}, Case{"&H10000", 32767, false}, Case{"&O177777", -1, true},
        Case{"&O200000", 32767, false}, Case{"& H 1 0", 16, true}, Case{"&HG", 0, true}, Case{"&H", 0, true},
        Case{"&X1", 0, true}, Case{"-&H10", 0, true}));

} // namespace

TEST(NumberText, WholeTextHoldsTheNumberAndNothingElse)
{
    // Blanks aside, these texts are one complete number; out-of-range ones such as "32768" and
    // "&hFFFFF" still count as whole.
    for (const char* whole :
         {"12", " 1 000 ", "-4.5", "+7", "5.", ".5", "1e3", "2D-1", "32768", "&H10", "&hFFFFF", "&O17"})
        EXPECT_TRUE(pomrel::readNumberText(whole).wholeText) << '"' << whole << '"';
    // Each of these is empty, not a number, or stops before its end, as "1e" and "&H1G" do.
    for (const char* partial :
         {"", " ", "abc", "12abc", "1e", "2e-", "-", ".", "1.2.3", "&H", "&HG", "&O8", "&H1G", "0x10"})
        EXPECT_FALSE(pomrel::readNumberText(partial).wholeText) << '"' << partial << '"';
}
