/*
 * These tests check the unlock file that sits beside each stage set in DATA/UNLOCK. It holds one
 * triple per stage (unlocked, cup found, all gold) and then one value per group, read only up to
 * the loaded set's counts. Loading a set first resets the tables, so only stage 0 and group 0 are
 * open. Entries the file holds are then read over those defaults, and entries past the set's
 * counts stay cleared. Saving writes the same layout. A failed save shows a message box and logs a
 * line, while the tables and any old file stay as they were.
 */
#include "data/stage_set.h"
#include "data/unlock_file.h"
#include "stage_folder.h"

#include "support/write_faults/save_failures.h"

#include <numeric>

using Lines = std::vector<std::string>;

namespace {

class UnlockFile : public StageFolder {
protected:
    // Loads a set named `name` whose groups hold the given numbers of maps.
    void loadSet(const std::string& name, const std::vector<int>& groupSizes)
    {
        std::vector<pomrel::StageGroupRecord> groups;
        int stage = 0;
        for (int size : groupSizes) {
            pomrel::StageGroupRecord group{"G" + std::to_string(groups.size()), {}};
            for (int k = 0; k < size; ++k, ++stage) {
                const std::string map = "M" + std::to_string(stage) + ".PML";
                writeMap(map, map);
                group.mapFiles.push_back(map);
            }
            groups.push_back(group);
        }
        writeStageSet(name, makeSet(name, "", groups));
        ASSERT_TRUE(loadStageSet(name.c_str()));
    }

    static int32_t sum(const int32_t (&table)[kUnlockEntries])
    {
        return std::accumulate(std::begin(table), std::end(table), 0);
    }
};

} // namespace

TEST_F(UnlockFile, WithoutAFileOnlyTheFirstStageAndGroupAreOpen)
{
    // A has no unlock file, B opens everything, and C again has none. C must start from the
    // defaults, not from what B opened.
    loadSet("A.STG", {2, 2});
    writeUnlock("B.STG", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    loadSet("B.STG", {2, 2});

    loadSet("C.STG", {2, 2});

    EXPECT_EQ(stageUnlocked[0], 1);
    EXPECT_EQ(groupUnlocked[0], 1);
    EXPECT_EQ(sum(stageUnlocked), 1);
    EXPECT_EQ(sum(stageCupFound), 0);
    EXPECT_EQ(sum(stageAllGold), 0);
    EXPECT_EQ(sum(groupUnlocked), 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UnlockFile, ReadsStageTriplesThenGroupsForTheSetsCounts)
{
    // Three stages, two groups, then values of a larger set that are not read.
    writeUnlock("SET.STG", {1, 2, 0, /**/ 1, 0, 1, /**/ 0, 0, 0, /**/ 1, 7, /**/ 5, 5, 5});

    loadSet("SET.STG", {1, 2});

    EXPECT_EQ(stageUnlocked[0], 1);
    EXPECT_EQ(stageCupFound[0], 2); // stored as read
    EXPECT_EQ(stageAllGold[0], 0);
    EXPECT_EQ(stageUnlocked[1], 1);
    EXPECT_EQ(stageAllGold[1], 1);
    EXPECT_EQ(stageUnlocked[2], 0);
    EXPECT_EQ(groupUnlocked[0], 1);
    // Group values are stored as read, so 7 stays 7.
    EXPECT_EQ(groupUnlocked[1], 7);
    EXPECT_EQ(stageUnlocked[3], 0);
    EXPECT_EQ(groupUnlocked[2], 0);
    EXPECT_EQ(takeLog().back(), " Loading unlockFile for SET.STG");
}

TEST_F(UnlockFile, EntriesAShortFileDoesNotReachKeepTheDefaults)
{
    pomrel::ByteWriter w;
    for (int32_t v : {0, 1, 1, 1})
        w.writeInt(v);
    // Four numbers are written and then two bytes are cut, which leaves three whole numbers, all
    // for stage 0. Stage 0 reads 0,1,1, overriding its default of open, while group 0 keeps its
    // default.
    w.bytes().resize(w.bytes().size() - 2); // the fourth number is cut in half
    writeFile("DATA/UNLOCK/SHORT.STG", w.bytes());

    loadSet("SHORT.STG", {2, 1});

    EXPECT_EQ(stageUnlocked[0], 0);
    EXPECT_EQ(stageCupFound[0], 1);
    EXPECT_EQ(stageAllGold[0], 1);
    EXPECT_EQ(stageUnlocked[1], 0);
    EXPECT_EQ(groupUnlocked[0], 1);
    EXPECT_EQ(sum(groupUnlocked), 1);
}

TEST_F(UnlockFile, NothingOfTheSetLoadedBeforeSurvivesBeyondTheNewCounts)
{
    // Five open groups, then a set of two whose file opens both: the groups
    // that follow must read as closed, or Continue would offer them.
    writeUnlock("BIG.STG", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, /**/ 1, 1, 1, 1, 1});
    loadSet("BIG.STG", {1, 1, 1, 1, 1});
    ASSERT_EQ(sum(groupUnlocked), 5);
    writeUnlock("SMALL.STG", {1, 1, 1, 1, 1, 1, /**/ 1, 1});

    // SMALL's file opens both of its stages and groups, so each sum of 2 shows that BIG's other
    // groups and stages were cleared.
    loadSet("SMALL.STG", {1, 1});

    EXPECT_EQ(sum(groupUnlocked), 2);
    EXPECT_EQ(sum(stageUnlocked), 2);
    EXPECT_EQ(sum(stageCupFound), 2);
}

TEST_F(UnlockFile, SaveWritesWhatLoadReads)
{
    // Stage 0 and group 0 start open by default. The lines below open the rest, so the save has
    // known values to write.
    loadSet("ROUND.STG", {2, 1});
    stageUnlocked[1] = 1;
    stageCupFound[1] = 1;
    stageAllGold[2] = 1;
    groupUnlocked[1] = 1;

    saveUnlock("ROUND.STG");

    pomrel::ByteWriter expected;
    for (int32_t v : {1, 0, 0, /**/ 1, 1, 0, /**/ 0, 0, 1, /**/ 1, 1})
        expected.writeInt(v);
    EXPECT_EQ(fileBytes("DATA/UNLOCK/ROUND.STG"), expected.bytes());
    // The cup record is cleared, so the value checked after loading must come from the file.
    stageCupFound[1] = 0;
    loadUnlock("ROUND.STG");
    EXPECT_EQ(stageCupFound[1], 1);
    EXPECT_EQ(groupUnlocked[1], 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(UnlockFile, FailedSaveIsReportedAndKeepsTheTables)
{
    loadSet("LOST.STG", {1});
    // The unlock folder is removed, so the save has no place to write its file.
    std::filesystem::remove_all("DATA/UNLOCK");
    takeLog();
    stageCupFound[0] = 1;

    saveUnlock("LOST.STG");

    EXPECT_EQ(takeBoxes(), Lines{"Error|Unable to save UNLOCK DATA"});
    EXPECT_EQ(takeLog(), Lines{"Unable to save UNLOCK DATA"});
    EXPECT_EQ(stageCupFound[0], 1);
}

TEST_F(UnlockFile, FailedSaveOverAnOldFileKeepsItAsItWas)
{
    loadSet("KEPT.STG", {2});
    saveUnlock("KEPT.STG");
    const std::string path = "DATA/UNLOCK/KEPT.STG";
    const auto old = fileBytes(path);
    takeLog();
    stageCupFound[1] = 1;
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        {
            SaveFailing failing(failure, path);
            saveUnlock("KEPT.STG");
        }
        EXPECT_EQ(takeBoxes(), Lines{"Error|Unable to save UNLOCK DATA"});
        EXPECT_EQ(takeLog(), Lines{"Unable to save UNLOCK DATA"});
        EXPECT_EQ(fileBytes(path), old);
        // Exactly one entry in the folder shows that a failed save leaves no extra file beside the
        // old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("DATA/UNLOCK"), {}), 1);
    }
}
