/*
 * These tests check the statistics file stats.dat and the counting functions that update the
 * global stats record. The file holds ten numbers in a fixed order. A missing file and a failed
 * save are both silent, and a short file reads its missing numbers as zero. Loading applies no
 * upper cap but turns negative values into 0 and caps seconds at 59. The counters stop at 99999,
 * count only while countStats is set, and carry seconds into minutes. The fixture resets stats and
 * countStats before and after each test, while the plain tests reset them by hand.
 */
#include "data/statistics.h"

#include "support/game/game_folder.h"
#include "support/number_bytes.h"
#include "support/write_faults/save_failures.h"

#include <climits>

using Bytes = std::vector<uint8_t>;

namespace {

} // namespace

class StatisticsFile : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        stats = Statistics{};
        countStats = false;
    }
    void TearDown() override
    {
        stats = Statistics{};
        countStats = false;
        GameFolder::TearDown();
    }
};

TEST_F(StatisticsFile, CountersLandAtTheirFileOffsets)
{
    stats.gamesStarted = 1;
    stats.gamesCleared = 2;
    stats.superBall = 10;
    stats.ballsLost = 3;
    stats.deaths[deathsByEnemy] = 7;
    stats.deaths[deathsByTimeout] = 8;
    stats.deaths[deathsByOther] = 9;
    stats.demosSaved = 6;
    stats.playMinutes = 4;
    stats.playSeconds = 5;
    saveStats();
    // Each counter gets the number of its place in the file, so any misplaced field would show.
    const Bytes expected = numberBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(fileBytes("stats.dat"), expected);

    // The record is cleared before loading, so every value checked must have come from the file.
    stats = Statistics{};
    loadStats();
    EXPECT_EQ(stats.gamesStarted, 1);
    EXPECT_EQ(stats.gamesCleared, 2);
    EXPECT_EQ(stats.ballsLost, 3);
    EXPECT_EQ(stats.playMinutes, 4);
    EXPECT_EQ(stats.playSeconds, 5);
    EXPECT_EQ(stats.demosSaved, 6);
    EXPECT_EQ(stats.deaths[deathsByEnemy], 7);
    EXPECT_EQ(stats.deaths[deathsByTimeout], 8);
    EXPECT_EQ(stats.deaths[deathsByOther], 9);
    EXPECT_EQ(stats.superBall, 10);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(StatisticsFile, MissingFileIsSilentAndLeavesZeros)
{
    loadStats();
    EXPECT_EQ(stats.gamesStarted, 0);
    EXPECT_EQ(stats.playMinutes, 0);
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(folderNames().empty());
}

TEST_F(StatisticsFile, LoadingAppliesNoCapAndShortFilesEndInZeros)
{
    // The first two numbers lie above the 99999 counting cap and still load unchanged. superBall
    // starts at 1 and reads as 0 because the file ends after three numbers.
    writeFile("stats.dat", numberBytes({150000, 200000, 5}));
    stats.superBall = 1;
    loadStats();
    EXPECT_EQ(stats.gamesStarted, 150000);
    EXPECT_EQ(stats.gamesCleared, 200000);
    EXPECT_EQ(stats.ballsLost, 5);
    EXPECT_EQ(stats.playMinutes, 0);
    EXPECT_EQ(stats.superBall, 0);
}

// The largest stored second used to overflow on the next count and then
// never reach 60 again, so play time stopped for good.
TEST_F(StatisticsFile, StoredValuesTheGameNeverWritesStillCountOn)
{
    // The first value, -4, and the third, -1, both load as 0. The fifth, INT_MAX, loads as 59
    // seconds. The next counted second then carries over: 12 minutes become 13 and seconds go back
    // to 0.
    writeFile("stats.dat", numberBytes({-4, 0, -1, 12, INT_MAX}));
    loadStats();
    EXPECT_EQ(stats.gamesStarted, 0);
    EXPECT_EQ(stats.ballsLost, 0);
    EXPECT_EQ(stats.playSeconds, 59);
    countStats = true;
    countPlaySecond();
    EXPECT_EQ(stats.playMinutes, 13);
    EXPECT_EQ(stats.playSeconds, 0);
    countPlaySecond();
    EXPECT_EQ(stats.playSeconds, 1);
}

TEST_F(StatisticsFile, FailedSaveIsSilentAndKeepsTheOldFile)
{
    const Bytes old = numberBytes({7, 6, 5, 4, 3, 2, 1, 0, 0, 1});
    // The counter differs from the old file's 7, so a save that wrote even partly would change the
    // file.
    stats.gamesStarted = 8;
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        writeFile("stats.dat", old);
        {
            SaveFailing failing(failure, "stats.dat");
            saveStats();
        }
        EXPECT_EQ(fileBytes("stats.dat"), old);
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"stats.dat"}));
        EXPECT_TRUE(logLines().empty());
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(StatisticsFile, FolderInTheFilesPlaceIsSilent)
{
    std::filesystem::create_directory("stats.dat");
    saveStats();
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(boxes.empty());
}

TEST(Counting, CapRules)
{
    stats = Statistics{};
    const struct {
        int32_t before, after;
    } capped[] = {{0, 1}, {99998, 99999}, {99999, 99999}, {150000, 150000}};
    for (const auto& c : capped) {
        int32_t counter = c.before;
        countUp(counter);
        EXPECT_EQ(counter, c.after) << c.before;
    }

    // Unlike countUp, countGameCleared goes past 99999: here 99999 becomes 100000.
    stats.gamesCleared = 99999;
    countGameCleared();
    EXPECT_EQ(stats.gamesCleared, 100000);
    stats = Statistics{};
}

TEST(Counting, LostBallsCountOnlyWhileStatisticsCount)
{
    stats = Statistics{};
    countStats = false;
    countBallLost(deathsByEnemy);
    EXPECT_EQ(stats.ballsLost, 0);
    EXPECT_EQ(stats.deaths[deathsByEnemy], 0);

    countStats = true;
    countBallLost(deathsByTimeout);
    EXPECT_EQ(stats.ballsLost, 1);
    EXPECT_EQ(stats.deaths[deathsByTimeout], 1);

    // At the cap the cause counter holds too.
    stats.ballsLost = 99999;
    countBallLost(deathsByOther);
    EXPECT_EQ(stats.ballsLost, 99999);
    EXPECT_EQ(stats.deaths[deathsByOther], 0);
    stats = Statistics{};
    countStats = false;
}

TEST(Counting, PlaySecondsCarryIntoMinutes)
{
    stats = Statistics{};
    countStats = true;
    stats.playSeconds = 58;
    countPlaySecond();
    EXPECT_EQ(stats.playSeconds, 59);
    EXPECT_EQ(stats.playMinutes, 0);
    countPlaySecond();
    EXPECT_EQ(stats.playSeconds, 0);
    EXPECT_EQ(stats.playMinutes, 1);

    // With 99999 minutes and 59 seconds, a counted second changes neither value.
    stats.playMinutes = 99999;
    stats.playSeconds = 59;
    countPlaySecond();
    EXPECT_EQ(stats.playSeconds, 59) << "frozen once the minutes reach the cap";
    EXPECT_EQ(stats.playMinutes, 99999);

    stats = Statistics{};
    countStats = false;
    // With countStats off, no second is counted.
    countPlaySecond();
    EXPECT_EQ(stats.playSeconds, 0);
}

TEST(Counting, PercentOf)
{
    const struct {
        int32_t values[3];
        int32_t shares[3];
    } cases[] = {
        {{1, 1, 2}, {25, 25, 50}}, {{1, 1, 1}, {33, 33, 33}},
        {{0, 0, 0}, {0, 0, 0}},    {{INT32_MAX, INT32_MAX, INT32_MAX}, {33, 33, 33}},
        {{0, 5, 0}, {0, 100, 0}},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(percentOf(c.values, 3, c.values[i]), c.shares[i])
                << c.values[0] << "," << c.values[1] << "," << c.values[2];
    }
}
