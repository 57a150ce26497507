/*
 * Tests of the training stage list, the stage-set picker and the set description text. useStageSet
 * prepares the per-stage arrays (stageUnlocked, stageAllGold, stageCupFound, mapNames) that
 * fillStageList and stageSelect read. The picker and description tests write real .stg files with
 * pomrel::writeStageSet and then check the chosen file, the sounds, the log indent and the message
 * boxes.
 */
#include "support/game/front_end_fixture.h"

#include "screens/stage_list.h"

#include "common/stage_set_format.h"
#include "play/play_state.h"

#include <filesystem>

namespace {

class StageLists : public FrontEndFixture {};

} // namespace

TEST_F(StageLists, TrainingListsTheOpenStagesWithTheirMarks)
{
    useStageSet(5, {"A"});
    std::fill_n(stageUnlocked, 5, 1);
    // The locked stage 2 is left out of the list, so 5 stages give 4 rows. Each row keeps its
    // stage index as its value, so the third row is worth 3.
    stageUnlocked[2] = 0;
    stageAllGold[0] = stageCupFound[0] = 1;
    stageCupFound[1] = 1;
    stageAllGold[3] = 1;
    Menu menu;
    fillStageList(menu);
    ASSERT_EQ(menu.count, 4);
    // Each row is built as the name and a space, then "$D " for all gold, then "$A" for the cup.
    // Stage 0 gets both, stage 1 only "$A", stage 3 "$D " with its trailing space, and stage 4
    // nothing after "Stage 4 ".
    const std::vector<std::pair<std::string, int>> expected = {
        {"Stage 0 $D $A", 0}, {"Stage 1 $A", 1}, {"Stage 3 $D ", 3}, {"Stage 4 ", 4}};
    for (int i = 0; i < menu.count; ++i) {
        EXPECT_EQ(menu.entries[i].text, expected[std::size_t(i)].first);
        EXPECT_EQ(menu.entries[i].value, expected[std::size_t(i)].second);
        EXPECT_TRUE(menu.entries[i].selectable);
    }
    // When there are fewer than fifteen rows, the visible height equals the row count.
    EXPECT_EQ(menu.visibleRows, 4);
}

TEST_F(StageLists, TrainingListShowsFifteenRowsAndKeepsTheMarksOfALongName)
{
    useStageSet(20, {"A"});
    std::fill_n(stageUnlocked, 20, 1);
    // The 79-character name fills the whole row. The row stays 79 long and still ends in " $D $A",
    // so the name is cut to 73 characters to make room for the marks.
    std::memset(mapNames[0], 'x', 79);
    mapNames[0][79] = '\0';
    stageAllGold[0] = stageCupFound[0] = 1;
    Menu menu;
    fillStageList(menu);
    EXPECT_EQ(menu.count, 20);
    EXPECT_EQ(menu.visibleRows, 15);
    const std::string row = menu.entries[0].text;
    EXPECT_EQ(row.size(), 79u);
    EXPECT_EQ(row.substr(row.size() - 7), "x $D $A");
}

TEST_F(StageLists, TrainingGoesBackToTheListWhenAStageDoesNotStart)
{
    useStageSet(3, {"A"});
    stageUnlocked[1] = 1;
    InputScript script;
    // This ENTER is down when the screen opens, so it is ignored rather than starting stage 0.
    script.step({{KEY_ENTER}}); // still down from the main menu
    script.step();
    tap(script, {KEY_DOWN});
    tap(script, {KEY_ENTER}); // the stand-in stage does not start
    tap(script, {KEY_ESC});   // so the list is back
    stageSelect();
    EXPECT_STREQ(currentMapFile, "MAP01.MAP");
    EXPECT_TRUE(currentPlay.trainingMode);
    // Only the cursor sound is heard; starting a stage plays no confirm sound here.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cursor"}));

    // With no open stage the screen says so and waits for a button.
    useStageSet(3, {"A"});
    // useStageSet leaves stage 0 open, which the first part relied on. Locking it too leaves no
    // open stage.
    stageUnlocked[0] = 0;
    InputScript empty;
    empty.step();
    empty.step({{KEY_ESC}});
    stageSelect();
    // The message screen takes both steps: it waits through the empty step and leaves on ESC.
    EXPECT_EQ(empty.polls, 2);
}

TEST_F(StageLists, StageSetPickerScrollsItsListAndLoadsTheChoice)
{
    std::filesystem::create_directories("data/unlock");
    for (int i = 1; i <= 16; ++i) {
        pomrel::StageSetFile set;
        set.title = "Set " + std::to_string(i);
        set.groups = {{"Only", {}}};
        writeFile("data/set" + std::to_string(100 + i) + ".stg", pomrel::writeStageSet(set));
    }
    touch("data/notes.txt");
    // An indent of 1 is set before the picker runs so the checks below can see that the picker
    // puts it back.
    logger.setIndent(1);
    InputScript script;
    script.step();
    // From the first of sixteen sets, UP wraps to set 116, which lies outside the first page and
    // so makes the list scroll.
    tap(script, {KEY_UP}); // wraps to the last set, scrolling the list
    script.step({{KEY_ENTER}});
    stageSetPicker();
    EXPECT_STREQ(stageSetFileName, "set116.stg");
    EXPECT_STREQ(stageSetTitle, "Set 16");
    // A move plays "cursor" and loading the chosen set plays "life".
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cursor", "life"}));
    EXPECT_EQ(logger.indent, 1);
    EXPECT_EQ(logLines().front(), " --- Select StageSet ---");
    EXPECT_TRUE(boxes.empty());

    library.calls.clear();
    InputScript back;
    back.step();
    back.step({{KEY_ESC}});
    stageSetPicker();
    // Backing out plays nothing and loads nothing, and the indent is again left as found.
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(logger.indent, 1);
}

TEST_F(StageLists, StageSetDescriptionKeepsTheLevelCountOfALongTitle)
{
    std::filesystem::create_directory("DATA");
    pomrel::StageSetFile set;
    set.stageCount = 12;
    set.title = "Short";
    set.author = "Me";
    writeFile("DATA/A.STG", pomrel::writeStageSet(set));
    // The 79-character title and author overflow the description.
    set.title = std::string(79, 't');
    set.author = std::string(79, 'a');
    writeFile("DATA/B.STG", pomrel::writeStageSet(set));

    EXPECT_STREQ(stageSetDescription("A.STG"), "Short\nAuthor: Me\n12 levels");
    const std::string cut = stageSetDescription("B.STG");
    EXPECT_EQ(cut.size(), 99u);
    EXPECT_EQ(cut.substr(cut.size() - 10), "\n12 levels");
    // The title line survives whole: 79 t's plus a newline makes 80 characters, and "\n12 levels"
    // makes the last 10. Only 9 characters are left for the middle, which is exactly "Author: a",
    // so the author line is the part that is cut.
    EXPECT_EQ(cut.substr(0, 80), std::string(79, 't') + "\n");
}

TEST_F(StageLists, StageSetPickerWithoutSetsSaysSoAndWaits)
{
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    stageSetPicker();
    // Two polls: the message waits through the empty step and leaves on ENTER, with no sound and
    // no log indent left behind.
    EXPECT_EQ(script.polls, 2);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(logger.indent, 0);
}
