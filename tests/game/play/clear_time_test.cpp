/*
 * Tests the clear-time text. padTwoDigits gives a leading zero only to one-character input.
 * makeTimeText reads the time limit and bonus count from the shared currentMap and the clock from
 * currentPlay, then writes "MM:SS:HH" into currentMap.timeText, adding " (100%)" when every bonus
 * was taken. formatClearTime keeps its output inside the size it is given.
 */
#include "play/clear_time.h"

#include "data/map.h"
#include "play/play_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(ClearTime, PadTwoDigitsPadsOnlyOneCharacter)
{
    // Three bytes hold two digits and the terminator; empty, two- and three-character input
    // compare equal to what was passed in.
    char buffer[3];
    EXPECT_STREQ(padTwoDigits("7", buffer), "07");
    EXPECT_STREQ(padTwoDigits("", buffer), "");
    EXPECT_STREQ(padTwoDigits("42", buffer), "42");
    EXPECT_STREQ(padTwoDigits("123", buffer), "123");
}

TEST(ClearTime, MinutesSecondsAndHundredthsOfTheClockUsed)
{
    struct Case {
        int32_t timeLimit, secondsLeft, stepCounter, bonusCount, bonusesTaken;
        const char* text;
    };
    // Minutes and seconds come from timeLimit minus secondsLeft: 120 - 45 = 75 gives "01:15". The
    // stepCounter supplies the hundredths: 5 gives 08, 30 gives 50 and 59 gives 99.
    const Case cases[] = {
        {90, 90, 0, 3, 0, "00:00:00"},
        {90, 81, 5, 3, 0, "00:09:08"},
        {120, 45, 30, 3, 0, "01:15:50"},
        {150, 0, 59, 3, 0, "02:30:99"},
        {90, 80, 1, 3, 3, "00:10:01 (100%)"},
        // A map with no gold or cups counts as all taken.
        {90, 90, 0, 0, 0, "00:00:00 (100%)"},
    };
    for (const Case& c : cases) {
        currentMap.timeLimit = c.timeLimit;
        currentMap.bonusCount = c.bonusCount;
        currentPlay.progress.secondsLeft = c.secondsLeft;
        currentPlay.progress.stepCounter = c.stepCounter;
        currentPlay.progress.bonusesTaken = c.bonusesTaken;
        makeTimeText(currentPlay);
        EXPECT_STREQ(currentMap.timeText, c.text) << c.text;
    }
    // currentPlay and currentMap are shared globals, so the clock and text are cleared for the
    // tests that follow.
    currentPlay.progress = Progress{};
    currentMap.timeText[0] = '\0';
}

// A damaged clock cannot run the text past its 20-byte field.
TEST(ClearTime, ExtremeClocksStayInsideTheField)
{
    char text[20];
    // The 'x' fill means that an unterminated write would show up in strlen.
    std::memset(text, 'x', sizeof text);
    formatClearTime(INT32_MIN, INT32_MAX, true, text, sizeof text);
    // 19 characters plus the terminator fill the 20-byte buffer exactly.
    EXPECT_EQ(std::strlen(text), 19u);
    EXPECT_EQ(std::string(text).substr(0, 3), "0-3");
}
