#include "demo_fixture.h"
#include "support/platform/input_script.h"

#include "play/play_state.h"
#include "screens/demo_list.h"

#include <filesystem>
#include <functional>

namespace {

class DemoList : public DemoFolder {
protected:
    // Runs the demo list under the test's input script; `onFirstFrame` acts
    // on the folder once the list is on screen, as another program could.
    void runList(std::function<void()> onFirstFrame = {})
    {
        headless.afterFrame = [&] {
            if (onFirstFrame) {
                onFirstFrame();
                onFirstFrame = nullptr;
            }
        };
        demoList();
        headless.afterFrame = nullptr;
    }

    static std::vector<std::string> demoFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("DEMOS"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void writeDemos(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            writeDemo(name, demoOf(std::string("Map of ") + name));
    }
};

} // namespace

TEST_F(DemoList, RowsAreTheDemoFilesWithTheirMapTimeAndCup)
{
    writeDemo("b.pdm", demoOf("Two", pomrel::kDemoLost, "00:01:02", 1));
    writeDemo("A.PDM", demoOf("One", pomrel::kDemoCleared, "00:42:50 (100%)", 1));
    writeDemo("C.PDM", demoOf("Three", pomrel::kDemoCleared, "01:00:00", 2));
    writeFile("DEMOS/notes.txt", {1, 2, 3});
    writeFile("DEMOS/E.PDM", {});

    Menu menu;
    fillDemoList(menu);
    ASSERT_EQ(menu.count, 4);
    const char* expected[][2] = {
        {"A.PDM", "Map: One\nClear time: 00:42:50 (100%)\n$A"},
        {"b.pdm", "Map: Two\nClear time: -\n$A"},
        {"C.PDM", "Map: Three\nClear time: 01:00:00\n"},
        // An empty file reads as an empty demo, not as the one before it.
        {"E.PDM", "Map: \nClear time: \n"},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(menu.entries[i].text, expected[i][0]);
        EXPECT_STREQ(menu.entries[i].description, expected[i][1]);
        EXPECT_TRUE(menu.entries[i].selectable);
    }
    EXPECT_EQ(menu.visibleRows, 4);

    for (int i = 0; i < 12; ++i)
        writeDemo("D" + std::to_string(10 + i) + ".PDM", demoOf("More"));
    fillDemoList(menu);
    EXPECT_EQ(menu.count, 16);
    EXPECT_EQ(menu.visibleRows, 14);
}

TEST_F(DemoList, AnEmptyFolderSaysSoAndEndsOnAPress)
{
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    runList();
    EXPECT_EQ(script.polls, 2);
    const std::vector<std::string> log = logLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "--- Demo playback ---");
    EXPECT_EQ(logger.indent, 0);
}

// Confirm plays the demo back: training, playback input, its name for the
// intro, and the file's map, clear time and steering loaded. Its map is not
// there, so the stage does not start and the list comes back.
TEST_F(DemoList, ConfirmLoadsTheDemoForPlayback)
{
    pomrel::DemoFile demo = demoOf("Cliffs", pomrel::kDemoCleared, "00:58:33");
    demo.mapFile = "CLIFFS.MAP";
    demo.inputRecord[0] = 2;
    demo.inputRecord[9000] = 1;
    writeDemo("RUN.PDM", demo);
    currentPlay.inputMode = INPUT_RECORD;

    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    script.step();
    script.step({{KEY_ESC}});
    runList();

    EXPECT_TRUE(currentPlay.trainingMode);
    EXPECT_EQ(currentPlay.inputMode, INPUT_PLAYBACK);
    EXPECT_STREQ(playbackName, "RUN.PDM");
    EXPECT_STREQ(currentMapFile, "CLIFFS.MAP");
    EXPECT_STREQ(currentMap.mapName, "Cliffs");
    EXPECT_STREQ(currentMap.timeText, "00:58:33");
    EXPECT_EQ(currentPlay.inputRecord[0], 2);
    EXPECT_EQ(currentPlay.inputRecord[9000], 1);
    const std::vector<std::string> expectedLog = {"--- Demo playback ---", " Loading DEMO: RUN.PDM",
                                                  " Finished loading!"};
    std::vector<std::string> log = logLines();
    log.resize(std::min<std::size_t>(log.size(), 3));
    EXPECT_EQ(log, expectedLog);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(script.polls, 4);
    EXPECT_EQ(demoFiles(), std::vector<std::string>{"RUN.PDM"});
}

TEST_F(DemoList, ADemoGoneBeforePlaybackIsReportedAndTheListComesBack)
{
    writeDemos({"A.PDM", "B.PDM"});
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    script.step();
    script.step({{KEY_ESC}});
    runList([] { std::filesystem::remove("DEMOS/A.PDM"); });

    EXPECT_EQ(boxes, std::vector<std::string>{"Error|Unable to open DEMOS\\A.PDM"});
    const std::vector<std::string> expectedLog = {"--- Demo playback ---", " Loading DEMO: A.PDM",
                                                  " Unable to load DEMO!"};
    EXPECT_EQ(logLines(), expectedLog);
    EXPECT_EQ(script.polls, 4);
}

struct DeleteCase {
    const char* what;
    std::vector<std::vector<int>> moves; // steps before DEL
    std::vector<std::string> left;       // files after the deletion
    const char* playedAfter;             // what confirm plays next
};

// DEL is held for three steps: one demo goes, and the list comes back with
// the cursor on the same index, or at the top when the last entry went.
TEST_F(DemoList, DeleteRemovesTheHighlightedDemo)
{
    const DeleteCase cases[] = {
        {"the first", {}, {"B.PDM", "C.PDM", "D.PDM"}, "B.PDM"},
        {"one in the middle keeps the index", {{KEY_DOWN}}, {"A.PDM", "C.PDM", "D.PDM"}, "C.PDM"},
        {"the last moves the cursor to the top", {{KEY_UP}}, {"A.PDM", "B.PDM", "C.PDM"}, "A.PDM"},
    };
    for (const DeleteCase& c : cases) {
        std::filesystem::remove_all("DEMOS");
        std::filesystem::create_directory("DEMOS");
        writeDemos({"A.PDM", "B.PDM", "C.PDM", "D.PDM"});
        library.calls.clear();
        playbackName[0] = '\0';

        InputScript script;
        for (const auto& keys : c.moves)
            script.step({keys});
        script.steps(3, {{KEY_DEL}});
        // The first step without DEL ends the wait for its release; the
        // list's menu then needs a step with nothing down.
        script.steps(2);
        script.step({{KEY_ENTER}});
        script.step();
        script.step({{KEY_ESC}});
        runList();

        EXPECT_EQ(demoFiles(), c.left) << c.what;
        EXPECT_EQ(soundsOf(SND_DIE), 1) << c.what;
        EXPECT_STREQ(playbackName, c.playedAfter) << c.what;
    }
}

TEST_F(DemoList, DeletingTheOnlyDemoLeavesAnEmptyList)
{
    writeDemos({"A.PDM"});
    InputScript script;
    script.step({{KEY_DEL}});
    script.steps(2);
    script.step({{KEY_ENTER}});
    runList();
    EXPECT_TRUE(demoFiles().empty());
    EXPECT_EQ(soundsOf(SND_DIE), 1);
}

// A demo already gone from the folder: nothing deleted, no sound, and the
// list is read again.
TEST_F(DemoList, AFailedDeletionChangesNothing)
{
    writeDemos({"A.PDM", "B.PDM"});
    InputScript script;
    script.step();
    script.step({{KEY_DEL}});
    script.step();
    script.step({{KEY_ENTER}});
    script.step();
    script.step({{KEY_ESC}});
    runList([] { std::filesystem::remove("DEMOS/A.PDM"); });
    EXPECT_EQ(demoFiles(), std::vector<std::string>{"B.PDM"});
    EXPECT_EQ(soundsOf(SND_DIE), 0);
    EXPECT_STREQ(playbackName, "B.PDM");
}

// Names come from the folder, not from the game: "$" and a newline are
// characters of the name, and a name too long for a row is still a demo.
TEST_F(DemoList, NamesAreListedWholeAsPlainText)
{
    const std::string longName = "L" + std::string(96, 'o') + ".PDM";
    writeDemo("A$C\nB.PDM", demoOf("Marked"));
    writeDemo(longName, demoOf("Long one"));

    Menu menu;
    const std::vector<std::string> files = fillDemoList(menu);
    EXPECT_EQ(files, (std::vector<std::string>{"A$C\nB.PDM", longName}));
    ASSERT_EQ(menu.count, 2);
    EXPECT_STREQ(menu.entries[0].text, "A$C\nB.PDM");
    EXPECT_EQ(std::string(menu.entries[1].text), longName.substr(0, 79));
    EXPECT_STREQ(menu.entries[1].description, "Map: Long one\nClear time: 00:42:50\n");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(menu.entries[i].plainText);
}

TEST_F(DemoList, ALongNameIsPlayedBackAndDeletedByItsWholeName)
{
    const std::string longName = "L" + std::string(96, 'o') + ".PDM";
    writeDemo(longName, demoOf("Long one"));
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}});
    script.step();
    script.steps(3, {{KEY_DEL}});
    script.steps(2);
    script.step({{KEY_ENTER}});
    runList();

    EXPECT_STREQ(currentMap.mapName, "Long one");
    EXPECT_EQ(std::string(playbackName), longName.substr(0, 79));
    EXPECT_TRUE(demoFiles().empty());
    EXPECT_EQ(soundsOf(SND_DIE), 1);
}
