/*
 * Checks the helpers that compose texts into a shared ring of fifteen buffers. The tests cover
 * what each helper returns and how long a result survives before its buffer is reused. They also
 * cover nesting, including a part that lives in the buffer being overwritten, cutting at 99
 * characters, and case handling that touches only the letters a-z.
 */
#include "platform/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(TextHelpers, ComposeTexts)
{
    const struct {
        std::string got, expected;
    } cases[] = {
        {copyText("abc"), "abc"},
        {cat("DATA\\", "FONT.FNT"), "DATA\\FONT.FNT"},
        {cat3("a", "", "c"), "ac"},
        {cat4("BITMAP\\", "BG\\", "SKY", ".BMP"), "BITMAP\\BG\\SKY.BMP"},
        {intText(-7), "-7"},
        {intText(0), "0"},
        {intText(INT32_MIN), "-2147483648"},
        {intText(INT32_MAX), "2147483647"},
        {catInt("Pos: ", 255), "Pos: 255"},
        {catIntCat("Game started: ", 12, " times"), "Game started: 12 times"},
        {pickText(true, "On", "Off"), "On"},
        {pickText(false, "On", "Off"), "Off"},
        {copyText(emptyString), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(TextHelpers, RingHoldsFifteenResults)
{
    char* first = copyText("first");
    const int firstIndex = textRingIndex;
    for (int i = 0; i < 14; ++i)
        copyText("filler");
    EXPECT_STREQ(first, "first") << "a result survives 14 further calls";

    // Fifteen calls after the first, the ring wraps: the sixteenth result reuses the first one's
    // buffer and overwrites its text.
    char* sixteenth = copyText("sixteenth");
    EXPECT_EQ(sixteenth, first);
    EXPECT_EQ(textRingIndex, firstIndex);
    EXPECT_STREQ(first, "sixteenth");
}

TEST(TextHelpers, NestedCallsUseOneBufferEach)
{
    char* inner = catInt("n=", 5);
    char* outer = cat(inner, "!");
    EXPECT_NE(inner, outer);
    EXPECT_STREQ(inner, "n=5");
    EXPECT_STREQ(outer, "n=5!");

    // A part that lives in the very buffer being reused still comes through.
    char* old = copyText("old");
    // Fourteen fillers bring the ring round, so the next call writes into old's own buffer while
    // old is also its first part.
    for (int i = 0; i < 14; ++i)
        copyText("filler");
    char* reused = cat(old, "+new");
    EXPECT_EQ(reused, old);
    EXPECT_STREQ(reused, "old+new");
}

TEST(TextHelpers, LongTextsAreCutAt99)
{
    const std::string sixty(60, 'x');
    // Two 60-character parts make 120, which is cut to 99.
    EXPECT_EQ(std::string(cat(sixty.c_str(), sixty.c_str())), std::string(99, 'x'));
    // Ninety-seven characters leave room for only two digits of 12345 and nothing of the tail.
    EXPECT_EQ(std::string(catIntCat(std::string(97, 'a').c_str(), 12345, "tail")), std::string(97, 'a') + "12");
    const std::string hundred(100, 'y');
    EXPECT_EQ(std::string(copyText(hundred.c_str())).size(), 99u);
}

TEST(TextHelpers, UpperCaseTouchesOnlyLetters)
{
    // \xe4 lies outside a-z and '{' comes just after 'z', so neither may change.
    char text[] = "data\\extra.stg \xe4z{";
    toUpper(text);
    EXPECT_STREQ(text, "DATA\\EXTRA.STG \xe4Z{");
}

TEST(TextHelpers, EqualsIgnoreCase)
{
    EXPECT_TRUE(equalsIgnoreCase("data\\extra.stg", "DATA\\EXTRA.STG"));
    EXPECT_TRUE(equalsIgnoreCase("PML1", "pml1"));
    EXPECT_TRUE(equalsIgnoreCase("", emptyString));
    EXPECT_FALSE(equalsIgnoreCase("DEFAULT.STG", "DEFAULT.ST"));
    EXPECT_FALSE(equalsIgnoreCase("", "a"));
    // '[' and '{' are 32 apart like an upper and a lower case letter, but they are not letters.
    EXPECT_FALSE(equalsIgnoreCase("[", "{")) << "only a-z fold";
}
