/*
 * These tests check loadStageSet. It fills global tables from a set file in DATA: the file name,
 * title and author, each group's name and first stage index, each stage's map file, and the title
 * read from each map's header. It then loads the set's unlock file. A set that is missing, or that
 * the tables cannot hold, is refused with a message box and log lines. The tables and unlock
 * records of the set loaded before are then left as they were. Maps that cannot be read are listed
 * under their file names.
 */
#include "data/stage_set.h"
#include "data/unlock_file.h"
#include "stage_folder.h"

#include <climits>

using pomrel::StageGroupRecord;
using Lines = std::vector<std::string>;

namespace {

// Fixture with builders for a set of three groups and for a small reference set, plus a check that
// the small set is the one loaded.
class StageSetLoad : public StageFolder {
protected:
    // Groups of 3, 4 and 5 maps, every map present with its own title.
    void writeThreeGroups(const std::string& setFile)
    {
        std::vector<StageGroupRecord> groups = {{"Meadow", {}}, {"Caves", {}}, {"Sky", {}}};
        const int sizes[] = {3, 4, 5};
        for (int g = 0; g < 3; ++g) {
            for (int k = 1; k <= sizes[g]; ++k) {
                // Maps are named by group letter and position: A1 to A3, B1 to B4, C1 to C5. Each
                // map's title is "Stage" followed by that name, such as "Stage B2".
                const std::string map = std::string(1, char('A' + g)) + std::to_string(k) + ".PML";
                groups[std::size_t(g)].mapFiles.push_back(map);
                writeMap(map, "Stage " + map.substr(0, map.size() - 4));
            }
        }
        writeStageSet(setFile, makeSet("Pomrel Hills", "Someone", groups));
    }

    // A loaded set of two stages to compare a failed load against.
    void loadSmallSet()
    {
        writeMap("S1.PML", "First");
        writeMap("S2.PML", "Second");
        writeStageSet("SMALL.STG", makeSet("Small", "Me", {{"Only", {"S1.PML", "S2.PML"}}}));
        // A failed ASSERT here returns only from this helper, and the calling test goes on.
        ASSERT_TRUE(loadStageSet("SMALL.STG"));
        // The log and boxes from this load are cleared, so the caller checks only what follows.
        takeLog();
        takeBoxes();
    }

    static void expectSmallSetLoaded()
    {
        EXPECT_STREQ(stageSetFileName, "SMALL.STG");
        EXPECT_STREQ(stageSetTitle, "Small");
        EXPECT_STREQ(stageSetAuthor, "Me");
        EXPECT_EQ(stageCount, 2);
        EXPECT_EQ(groupCount, 1);
        EXPECT_STREQ(stageGroups[0].groupName, "Only");
        EXPECT_STREQ(mapFiles[1], "S2.PML");
        EXPECT_STREQ(mapNames[1], "Second");
    }
};

} // namespace

TEST_F(StageSetLoad, GroupsFillTheTablesInPlayOrder)
{
    // The set file is found whatever the case of its stored name.
    writeThreeGroups("Default.stg");

    // The name asked for is kept in stageSetFileName as given, even though the stored file is
    // "Default.stg".
    ASSERT_TRUE(loadStageSet("DEFAULT.STG"));

    EXPECT_STREQ(stageSetFileName, "DEFAULT.STG");
    EXPECT_STREQ(stageSetTitle, "Pomrel Hills");
    EXPECT_STREQ(stageSetAuthor, "Someone");
    EXPECT_EQ(stageCount, 12);
    EXPECT_EQ(groupCount, 3);
    // First indexes are running totals of the group sizes: 0, then 0+3=3, then 3+4=7.
    EXPECT_EQ(stageGroups[0].firstIndex, 0);
    EXPECT_EQ(stageGroups[1].firstIndex, 3);
    EXPECT_EQ(stageGroups[2].firstIndex, 7);
    EXPECT_STREQ(stageGroups[2].groupName, "Sky");
    EXPECT_STREQ(mapFiles[7], "C1.PML");
    EXPECT_STREQ(mapNames[7], "Stage C1");
    EXPECT_STREQ(mapFiles[11], "C5.PML");
    EXPECT_STREQ(mapNames[11], "Stage C5");
    EXPECT_TRUE(boxes.empty());

    // The set line is logged at indent 0, and each map header and the unlock line at indent 1. The
    // indent is back to 0 when the load ends.
    Lines expected = {"Loading StageSet: DEFAULT.STG"};
    for (const char* map : {"A1", "A2", "A3", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4", "C5"})
        expected.push_back(std::string(" Loading Mapheader: ") + map + ".PML");
    expected.push_back(" Loading unlockFile for DEFAULT.STG");
    EXPECT_EQ(takeLog(), expected);
    EXPECT_EQ(logger.indent, 0);
}

TEST_F(StageSetLoad, EmptyGroupStartsWhereTheNextOneDoes)
{
    for (const char* map : {"M1.PML", "M2.PML", "M3.PML"})
        writeMap(map, map);
    writeStageSet("GAPS.STG", makeSet("Gaps", "", {{"Two", {"M1.PML", "M2.PML"}}, {"None", {}}, {"One", {"M3.PML"}}}));

    ASSERT_TRUE(loadStageSet("GAPS.STG"));

    EXPECT_EQ(stageCount, 3);
    EXPECT_EQ(groupCount, 3);
    // Group "None" holds no maps, so its first index, 2, is the same as that of group "One".
    EXPECT_EQ(stageGroups[1].firstIndex, 2);
    EXPECT_EQ(stageGroups[2].firstIndex, 2);
    EXPECT_STREQ(mapFiles[2], "M3.PML");
}

TEST_F(StageSetLoad, UnreadableMapsAreListedUnderTheirFileNames)
{
    writeMap("GOOD.PML", "Good Stage");
    // These bytes are not a map file, so the load reports the map as invalid instead of missing.
    writeFile("DATA/WRONG.PML", {'X', 'Y', 'Z', '1', 0, 0, 0, 0});
    writeStageSet("HOLES.STG", makeSet("Holes", "", {{"All", {"GOOD.PML", "GONE.PML", "WRONG.PML"}}}));

    ASSERT_TRUE(loadStageSet("HOLES.STG"));

    EXPECT_EQ(stageCount, 3);
    EXPECT_STREQ(mapNames[0], "Good Stage");
    // GONE.PML does not exist and WRONG.PML is not a map, so each falls back to its file name as
    // its title.
    EXPECT_STREQ(mapNames[1], "GONE.PML");
    EXPECT_STREQ(mapNames[2], "WRONG.PML");
    EXPECT_EQ(takeBoxes(), (Lines{"LOAD MAP ERROR|Unable to load MAP FILE: GONE.PML",
                                  "LOAD MAP ERROR|WRONG.PML is not a valid POMREL MAP FILE"}));
    const Lines log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "  Unable to load map!"), 2);
    EXPECT_EQ(log.back(), " Loading unlockFile for HOLES.STG");
    EXPECT_EQ(logger.indent, 0);
}

TEST_F(StageSetLoad, MissingSetKeepsTheSetLoadedBeforeWithItsUnlockRecords)
{
    loadSmallSet();
    // A cup record is set so the test can show that a refused load leaves the unlock tables alone.
    stageCupFound[1] = 1;
    // At indent 1 the load logs with one and two spaces, then returns the indent to 1.
    logger.setIndent(1);

    EXPECT_FALSE(loadStageSet("NOPE.STG"));

    EXPECT_EQ(takeBoxes(), Lines{"ERROR|Stage set NOPE.STG not found!"});
    EXPECT_EQ(takeLog(), (Lines{" Loading StageSet: NOPE.STG", "  Error loading stage set!"}));
    EXPECT_EQ(logger.indent, 1);
    expectSmallSetLoaded();
    EXPECT_EQ(stageCupFound[1], 1);
}

TEST_F(StageSetLoad, SetsTheTablesCannotHoldAreRefusedWithoutTouchingThem)
{
    // Builds set bytes by hand: stored count, title, author, group count, then for each group its
    // name, the map count given and `maps` map names. The map count written need not match the
    // names written, which lets each case contradict itself.
    const auto raw = [](int32_t stored, const std::vector<int32_t>& mapCounts, int maps) {
        pomrel::ByteWriter w;
        w.writeInt(stored);
        w.writeString("Bad");
        w.writeString("Nobody");
        w.writeInt(int32_t(mapCounts.size()));
        for (int32_t count : mapCounts) {
            w.writeString("Group");
            w.writeInt(count);
            for (int i = 0; i < maps; ++i)
                w.writeString("X.PML");
        }
        return w.bytes();
    };
    // The tables hold at most 99 stages and 25 groups, as the fullest-set test shows, so 100
    // stages and 26 groups are each one past the limit.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"100 stages", raw(100, {50, 50}, 50)},
        {"26 groups", raw(0, std::vector<int32_t>(26, 0), 0)},
        {"negative stage count", raw(-1, {}, 0)},
        {"negative map count", raw(0, {-1}, 0)},
        {"huge map count", raw(2, {INT32_MAX}, 2)},
        {"stored count disagrees", raw(5, {2}, 2)},
        {"cut short", std::vector<uint8_t>{2, 0, 0, 0, 9, 0, 0, 0, 'B'}},
        {"empty file", {}},
    };
    // The small set is loaded first, so every refused case can be checked against it.
    loadSmallSet();
    for (const auto& c : cases) {
        writeFile("DATA/BAD.STG", c.bytes);
        EXPECT_FALSE(loadStageSet("BAD.STG")) << c.what;
        EXPECT_EQ(takeBoxes(), Lines{"ERROR|Stage set BAD.STG is damaged!"}) << c.what;
        const Lines log = takeLog();
        ASSERT_EQ(log.size(), 3u) << c.what;
        EXPECT_EQ(log[0], "Loading StageSet: BAD.STG");
        // Only the prefix of the reason line is checked, so each case may give its own reason.
        EXPECT_EQ(log[1].rfind(" Stage set is damaged: ", 0), 0u) << log[1];
        EXPECT_EQ(log[2], " Error loading stage set!");
        EXPECT_EQ(logger.indent, 0);
        expectSmallSetLoaded();
    }
}

TEST_F(StageSetLoad, FullestSetFillsTheLastEntriesOfEveryTable)
{
    std::vector<StageGroupRecord> groups;
    for (int g = 0; g < 25; ++g)
        groups.push_back({"Group " + std::to_string(g), {}});
    // Four maps per group, three in the last: 99 stages.
    for (int i = 0; i < 99; ++i) {
        const std::string map = "M" + std::to_string(i) + ".PML";
        writeMap(map, "Stage " + std::to_string(i));
        // Integer division by 4 gives groups 0 to 23 four maps each, and group 24 maps 96 to 98.
        groups[std::size_t(i / 4)].mapFiles.push_back(map);
    }
    // The file holds 99 stage triples and then 25 group values. Index 98*3+1 = 295 is stage 98's
    // cup, and the last entry is group 24's value.
    std::vector<int32_t> unlock(99 * 3 + 25, 1);
    unlock[98 * 3 + 1] = 0;
    unlock.back() = 0;
    writeUnlock("FULL.STG", unlock);
    writeStageSet("FULL.STG", makeSet("Full", "", groups));

    ASSERT_TRUE(loadStageSet("FULL.STG"));

    EXPECT_EQ(stageCount, 99);
    EXPECT_EQ(groupCount, 25);
    EXPECT_EQ(stageGroups[24].firstIndex, 96);
    EXPECT_STREQ(stageGroups[24].groupName, "Group 24");
    EXPECT_STREQ(mapFiles[98], "M98.PML");
    EXPECT_STREQ(mapNames[98], "Stage 98");
    EXPECT_EQ(stageUnlocked[98], 1);
    EXPECT_EQ(stageCupFound[98], 0);
    EXPECT_EQ(groupUnlocked[23], 1);
    EXPECT_EQ(groupUnlocked[24], 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StageSetLoad, SecondSmallerSetReplacesTheCounts)
{
    writeThreeGroups("BIG.STG");
    ASSERT_TRUE(loadStageSet("BIG.STG"));

    // Loading the 2-stage set after the 12-stage one must replace every count, not keep the larger
    // ones.
    loadSmallSet();

    expectSmallSetLoaded();
    EXPECT_STREQ(mapNames[0], "First");
}

TEST_F(StageSetLoad, LongTextsAreCutToTheirFields)
{
    writeMap("M.PML", "Title");
    const std::string name(79, 'n');
    // The set is stored under a 79-character name. Title, author and group name are longer than
    // their fields.
    writeStageSet(name, makeSet(std::string(300, 't'), std::string(80, 'a'), {{std::string(70, 'g'), {"M.PML"}}}));

    // A name longer than the table's field is kept, and opened, as far as it fits.
    ASSERT_TRUE(loadStageSet((name + "-beyond-the-field").c_str()));

    EXPECT_EQ(std::string(stageSetFileName), name);
    EXPECT_EQ(std::string(stageSetTitle), std::string(79, 't'));
    EXPECT_EQ(std::string(stageSetAuthor), std::string(79, 'a'));
    EXPECT_EQ(std::string(stageGroups[0].groupName), std::string(39, 'g'));
    EXPECT_STREQ(mapNames[0], "Title");
}
