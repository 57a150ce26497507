/*
 * Checks that the statistics file stores ten 32-bit little-endian numbers in a fixed order, and
 * that numbers read back are brought into the range the game writes before counting goes on. Each
 * range case writes a record, parses the bytes, passes the result through keepWhatTheGameWrites,
 * then counts one second and one lost ball on it.
 */
#include "common/statistics_counting.h"
#include "common/statistics_format.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

#include <climits>

using namespace pomrel;

// Stored numbers the game never writes, as a hand-edited or damaged file may
// hold them, and what counting one second and one lost ball on from them gives.
TEST(StatisticsFormat, StoredValuesOutsideWhatTheGameWritesAreBroughtIntoRange)
{
    // The after-columns hold what one added second and one lost ball give; for "seconds beyond
    // 59", 75 seconds with 5 minutes must end as 0 seconds and 6 minutes, while "over the cap,
    // kept" shows 150000 minutes and balls are not lowered.
    const struct {
        const char* name;
        int32_t seconds, minutes, balls;
        int32_t secondsAfter, minutesAfter, ballsAfter;
    } cases[] = {
        {"seconds at the largest number", INT32_MAX, 5, 0, 0, 6, 1},
        {"seconds beyond 59", 75, 5, 0, 0, 6, 1},
        {"negative seconds", -3, 5, 0, 1, 5, 1},
        {"negative counters", 0, INT32_MIN, -1, 1, 0, 1},
        {"in range", 58, 7, 99998, 59, 7, 99999},
        {"over the cap, kept", 10, 150000, 150000, 10, 150000, 150000},
    };
    for (const auto& c : cases) {
        StatisticsRecord stored;
        stored.playSeconds = c.seconds;
        stored.playMinutes = c.minutes;
        stored.ballsLost = c.balls;
        // Going through the file bytes first checks the range rule on what parsing yields, not
        // only on the record as it was set.
        StatisticsRecord s = keepWhatTheGameWrites(parseStatisticsFile(writeStatisticsFile(stored)));
        addPlaySecond(s);
        addBallLost(s, 0);
        EXPECT_EQ(s.playSeconds, c.secondsAfter) << c.name;
        EXPECT_EQ(s.playMinutes, c.minutesAfter) << c.name;
        EXPECT_EQ(s.ballsLost, c.ballsAfter) << c.name;
    }
}

TEST(StatisticsFormat, TenNumbersInFileOrder)
{
    StatisticsRecord s;
    s.gamesStarted = 1;
    s.gamesCleared = 2;
    s.ballsLost = 3;
    s.playMinutes = 4;
    s.playSeconds = 5;
    s.demosSaved = 6;
    s.deaths[0] = 7;
    s.deaths[1] = 8;
    s.deaths[2] = 9;
    s.superBall = 10;
    // Each number is four bytes, lowest first, in the order gamesStarted, gamesCleared, ballsLost,
    // playMinutes, playSeconds, demosSaved, the three deaths, then superBall.
    const auto bytes = fromHex("01000000 02000000 03000000 04000000 05000000"
                               "06000000 07000000 08000000 09000000 0A000000");
    EXPECT_EQ(writeStatisticsFile(s), bytes);
    EXPECT_EQ(parseStatisticsFile(bytes), s);
}
