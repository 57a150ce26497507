/*
 * Drives the demo name-entry screen with scripted input and checks what it saves. Each test queues
 * steps in an InputScript, then calls saveDemo, which polls one step at a time, builds a name from
 * the keys typed, and writes the current attempt's map, time, cups and input record into DEMOS
 * under that name plus ".PDM". Results are read back through the folder listing, readDemo, the
 * message boxes, the recorded library calls for sounds, and stats.demosSaved.
 */
#include "demo_fixture.h"
#include "support/platform/input_script.h"

#include "support/write_faults/save_failures.h"

#include "play/play_state.h"
#include "screens/demo_name_entry.h"

#include <filesystem>

namespace {

class NameEntry : public DemoFolder {
protected:
    // One step per key, each released in the step after it.
    static void type(InputScript& script, std::initializer_list<int> keys)
    {
        // The empty step after each key lets a later press of the same key count as new; without
        // it, typing K twice would give one K.
        for (int k : keys) {
            script.step({{k}});
            script.step();
        }
    }

    static std::vector<std::string> demoFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator("DEMOS"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

} // namespace

TEST_F(NameEntry, TypedKeysReportOnceEachLowestFirst)
{
    // Zeroed state means no key has been reported yet; a key reports again only after a call that
    // sees it up.
    int32_t keyState[kTypedKeyCount] = {};
    currentInput = snapshotOf({{KEY_Q, KEY_B, KEY_7}});
    // One key per call, in key-code order: 'b', then 'q', then the digit '7'.
    EXPECT_EQ(readTypedKey(keyState), 'b');
    EXPECT_EQ(readTypedKey(keyState), 'q');
    EXPECT_EQ(readTypedKey(keyState), '7');
    EXPECT_EQ(readTypedKey(keyState), kNoTypedKey);
    // Released and pressed again, a key reports again.
    currentInput = snapshotOf({{KEY_Q, KEY_7}});
    // Q and 7 are still held from the last snapshot, so neither reports.
    EXPECT_EQ(readTypedKey(keyState), kNoTypedKey);
    // B was up in the last snapshot and so counts again; ENTER and SPACE never report as typed
    // keys here.
    currentInput = snapshotOf({{KEY_B, KEY_Q, KEY_0, KEY_ENTER, KEY_SPACE}});
    EXPECT_EQ(readTypedKey(keyState), 'b');
    EXPECT_EQ(readTypedKey(keyState), '0');
    EXPECT_EQ(readTypedKey(keyState), kNoTypedKey);
    // Clears the shared input so no key stays down for the tests after this one.
    currentInput = InputSnapshot{};
}

TEST_F(NameEntry, SavesTheAttemptUnderTheTypedName)
{
    std::strcpy(currentMapFile, "STAGE03.MAP");
    std::strcpy(currentMap.mapName, "Third");
    std::strcpy(currentMap.timeText, "00:31:16");
    currentPlay.progress.cups = 1;
    // Setting the first and last record entries shows that the whole record is written, end to
    // end.
    currentPlay.inputRecord[0] = 1;
    currentPlay.inputRecord[kInputRecordSize - 1] = 2;

    InputScript script;
    type(script, {KEY_R, KEY_U, KEY_N, KEY_SPACE, KEY_2, KEY_ENTER});
    saveDemo(pomrel::kDemoLost);

    // Space is stored as an underscore and letters in upper case, so R U N space 2 names
    // RUN_2.PDM.
    ASSERT_EQ(demoFiles(), std::vector<std::string>{"RUN_2.PDM"});
    const pomrel::DemoParse saved = readDemo("RUN_2.PDM");
    EXPECT_EQ(saved.status, pomrel::ParseStatus::ok);
    EXPECT_EQ(saved.demo.version, 1);
    EXPECT_EQ(saved.demo.mapFile, "STAGE03.MAP");
    EXPECT_EQ(saved.demo.outcome, pomrel::kDemoLost);
    EXPECT_EQ(saved.demo.mapName, "Third");
    EXPECT_EQ(saved.demo.timeText, "00:31:16");
    EXPECT_EQ(saved.demo.cups, 1);
    EXPECT_TRUE(std::equal(std::begin(currentPlay.inputRecord), std::end(currentPlay.inputRecord),
                           saved.demo.inputRecord.begin()));
    // A successful save plays the life sound once and shows no message.
    EXPECT_EQ(soundsOf(SND_LIFE), 1);
    EXPECT_EQ(soundsOf(SND_DIE), 0);
    EXPECT_EQ(stats.demosSaved, 1);
    EXPECT_TRUE(boxes.empty());
}

// Each case types its keys, then ENTER after a released step.
TEST_F(NameEntry, EditingKeys)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> steps;
        const char* fileName; // null: nothing saved
    };
    const std::vector<int> none;
    const Case cases[] = {
        {"letters are stored in upper case", {{KEY_A}, none, {KEY_Z}}, "AZ.PDM"},
        {"backspace removes the last character", {{KEY_A}, none, {KEY_B}, none, {KEY_BACKSPACE}}, "A.PDM"},
        {"backspace on an empty name does nothing", {{KEY_BACKSPACE}, none, {KEY_C}}, "C.PDM"},
        {"a held backspace acts once", {{KEY_A}, none, {KEY_B}, none, {KEY_BACKSPACE}, {KEY_BACKSPACE}}, "A.PDM"},
        {"a held space adds one underscore", {none, {KEY_SPACE}, {KEY_SPACE}, {KEY_SPACE}}, "_.PDM"},
        {"a space down when the screen opens adds nothing", {{KEY_SPACE}, none, {KEY_F}}, "F.PDM"},
        {"a held letter types once", {{KEY_K}, {KEY_K}, {KEY_K}}, "K.PDM"},
        {"two letters in one step come in two steps", {{KEY_D, KEY_E}, {KEY_D, KEY_E}}, "DE.PDM"},
        {"enter with an empty name saves nothing", {}, nullptr},
        {"a name of spaces removed saves nothing", {{KEY_SPACE}, none, {KEY_BACKSPACE}}, nullptr},
    };
    // All cases share one test, so the folder, the recorded calls and the counter are reset before
    // each one.
    for (const Case& c : cases) {
        std::filesystem::remove_all("DEMOS");
        std::filesystem::create_directory("DEMOS");
        library.calls.clear();
        stats.demosSaved = 0;
        InputScript script;
        for (const auto& keys : c.steps)
            script.step({keys});
        script.step();
        script.step({{KEY_ENTER}});
        saveDemo(0);
        const std::vector<std::string> expected =
            c.fileName ? std::vector<std::string>{c.fileName} : std::vector<std::string>{};
        EXPECT_EQ(demoFiles(), expected) << c.what;
        EXPECT_EQ(stats.demosSaved, c.fileName ? 1 : 0) << c.what;
        EXPECT_EQ(soundsOf(SND_LIFE), c.fileName ? 1 : 0) << c.what;
    }
}

TEST_F(NameEntry, TheNameStopsAtThirtyNineCharacters)
{
    InputScript script;
    for (int i = 0; i < 45; ++i)
        type(script, {i % 2 ? KEY_SPACE : KEY_X});
    script.step({{KEY_ENTER}});
    saveDemo(0);

    std::string name;
    for (int i = 0; i < 39; ++i)
        name += i % 2 ? '_' : 'X';
    EXPECT_EQ(demoFiles(), std::vector<std::string>{name + ".PDM"});
}

TEST_F(NameEntry, EscapeOrTheBackActionCancelsAtAnyLength)
{
    // The second cancel holds no key, only the back action.
    for (const Press& cancel : {Press{{KEY_ESC}}, Press{{}, {1}}}) {
        library.calls.clear();
        InputScript script;
        type(script, {KEY_A, KEY_B});
        script.step(cancel);
        saveDemo(0);
        EXPECT_TRUE(demoFiles().empty());
        // Cancelling plays no sound, so the recorded library calls stay empty.
        EXPECT_TRUE(library.calls.empty());
        EXPECT_EQ(stats.demosSaved, 0);
    }
}

// The confirm that finished the stage is still down when the screen opens.
TEST_F(NameEntry, KeysDownWhenTheScreenOpensActOnlyAfterRelease)
{
    InputScript script;
    // ENTER is already held when the screen opens; ESC and SPACE come in the step where ENTER is
    // let go, and neither acts. Polls: 3 + 2 + 1 + 4 + 1 = 11.
    script.steps(3, {{KEY_ENTER}});
    script.steps(2, {{KEY_ESC, KEY_SPACE}});
    script.step();
    type(script, {KEY_O, KEY_K});
    script.step({{KEY_ENTER}});
    saveDemo(0);
    EXPECT_EQ(demoFiles(), std::vector<std::string>{"OK.PDM"});
    EXPECT_EQ(script.polls, 11);
}

TEST_F(NameEntry, ASecondDemoOfTheSameNameReplacesTheFirst)
{
    for (int32_t cups : {4, 9}) {
        currentPlay.progress.cups = cups;
        InputScript script;
        type(script, {KEY_S, KEY_ENTER});
        saveDemo(0);
    }
    EXPECT_EQ(demoFiles(), std::vector<std::string>{"S.PDM"});
    // The second save, with 9 cups, replaced the file, and the counter counts both saves.
    EXPECT_EQ(readDemo("S.PDM").demo.cups, 9);
    EXPECT_EQ(stats.demosSaved, 2);
}

// Without the "DEMOS" folder the file cannot be made: the failure is told,
// not a success, and the counter still advances.
TEST_F(NameEntry, AFileThatCannotBeCreatedIsReported)
{
    std::filesystem::remove_all("DEMOS");
    InputScript script;
    type(script, {KEY_N, KEY_O, KEY_ENTER});
    saveDemo(0);
    // saveDemo does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists("DEMOS"));
    // The message gives the typed name without ".PDM", and the die sound plays instead of the life
    // sound.
    EXPECT_EQ(boxes, std::vector<std::string>{"Error!|Couldn't open NO"});
    EXPECT_EQ(soundsOf(SND_DIE), 1);
    EXPECT_EQ(soundsOf(SND_LIFE), 0);
    EXPECT_EQ(stats.demosSaved, 1);
}

// A demo saved over one of the same name keeps the old one whole when the
// save fails, and tells of the failure.
TEST_F(NameEntry, AFailedReplacementKeepsTheOldDemo)
{
    currentPlay.progress.cups = 4;
    InputScript first;
    type(first, {KEY_S, KEY_ENTER});
    saveDemo(0);
    const auto old = fileBytes("DEMOS/S.PDM");
    currentPlay.progress.cups = 9;
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        boxes.clear();
        {
            // The fault is armed only inside this block, so the checks below and the next pass run
            // without it.
            SaveFailing failing(failure, "DEMOS/S.PDM");
            InputScript script;
            type(script, {KEY_S, KEY_ENTER});
            saveDemo(0);
        }
        EXPECT_EQ(boxes, std::vector<std::string>{"Error!|Couldn't open S"});
        EXPECT_EQ(fileBytes("DEMOS/S.PDM"), old);
        // The failed save leaves no other file in DEMOS.
        EXPECT_EQ(demoFiles(), std::vector<std::string>{"S.PDM"});
    }
    EXPECT_EQ(soundsOf(SND_DIE), int(std::size(kSaveFailures)));
}

TEST_F(NameEntry, TheSavedCounterStopsAtItsCap)
{
    // At the cap the counter stays put, but the demo is still written.
    stats.demosSaved = kCounterCap;
    InputScript script;
    type(script, {KEY_C, KEY_ENTER});
    saveDemo(0);
    EXPECT_EQ(stats.demosSaved, kCounterCap);
    EXPECT_EQ(demoFiles(), std::vector<std::string>{"C.PDM"});
}
