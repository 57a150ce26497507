/*
 * These tests check readStageSetInfo, which fills a StageSetInfo record with the title, author and
 * stored stage count of a set in DATA. The checks show that the name is matched whatever its case,
 * and that the stored count is kept even when the groups disagree with it. A missing set leaves
 * the record untouched, shows one message box and logs one line at the current indent. Long texts
 * are cut to 79 characters, and a file holding only the count reads with empty texts.
 */
#include "data/stage_set_info.h"
#include "stage_folder.h"

#include <cstring>

using Lines = std::vector<std::string>;

using StageSetInfoRead = StageFolder;

TEST_F(StageSetInfoRead, KeepsTheHeaderAsStoredWhateverTheGroupsHold)
{
    pomrel::StageSetFile set = makeSet("Pomrel Hills", "Someone", {{"G", {"A.PML", "B.PML"}}});
    // The count is overwritten after makeSet, so the header says 7 while the groups hold only 2
    // maps.
    set.stageCount = 7;
    writeStageSet("ODD.STG", set);
    StageSetInfo info;

    EXPECT_TRUE(readStageSetInfo("odd.stg", info));

    EXPECT_STREQ(info.title, "Pomrel Hills");
    EXPECT_STREQ(info.author, "Someone");
    EXPECT_EQ(info.stageCount, 7);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(takeLog().empty());
}

TEST_F(StageSetInfoRead, MissingFileLeavesTheRecordAndTheIndentation)
{
    StageSetInfo info;
    std::strcpy(info.title, "Before");
    info.stageCount = 3;
    // The error line comes out with two leading spaces, and the indent is still 2 afterwards.
    logger.setIndent(2);

    EXPECT_FALSE(readStageSetInfo("NOPE.STG", info));

    EXPECT_STREQ(info.title, "Before");
    EXPECT_EQ(info.stageCount, 3);
    EXPECT_EQ(takeBoxes(), Lines{"ERROR|Stage set NOPE.STG not found!"});
    EXPECT_EQ(takeLog(), Lines{"  Error loading stage set!"});
    EXPECT_EQ(logger.indent, 2);
}

TEST_F(StageSetInfoRead, LongAndMissingTextsStayWithinTheRecord)
{
    // A 500-character title and a 90-character author both come back as 79 characters.
    writeStageSet("LONG.STG", makeSet(std::string(500, 't'), std::string(90, 'a'), {}));
    StageSetInfo info;
    ASSERT_TRUE(readStageSetInfo("LONG.STG", info));
    EXPECT_EQ(std::string(info.title), std::string(79, 't'));
    EXPECT_EQ(std::string(info.author), std::string(79, 'a'));

    // Only the count is there: the texts read as empty.
    writeFile("DATA/CUT.STG", {4, 0, 0, 0});
    ASSERT_TRUE(readStageSetInfo("CUT.STG", info));
    EXPECT_EQ(info.stageCount, 4);
    EXPECT_STREQ(info.title, "");
    EXPECT_STREQ(info.author, "");
}
