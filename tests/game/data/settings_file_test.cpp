/*
 * These tests check how the game reads and writes SETTINGS.DAT, which holds six flags in this
 * order: playSound, playMusic, fullScreen, showFps, firstTime, animateBall. The fixture runs each
 * test in a game folder. It keeps the color depth and frees every frame buffer, because a loaded
 * full-screen flag applies a screen mode. A missing file, or a FIFO in its place, gives sound and
 * music on and a window, with a log line and no message box. A failed save is logged and leaves
 * the old file as it was.
 */
#include "data/settings.h"

#include "platform/video.h"
#include "support/game/game_folder.h"
#include "support/number_bytes.h"
#include "support/write_faults/save_failures.h"

#include <allegro.h>
#include <sys/stat.h>

using Bytes = std::vector<uint8_t>;

namespace {

// Sets all six globals at once, in the same order as the file.
void setFlags(bool sound, bool music, bool full, bool fps, bool first, bool animate)
{
    playSound = sound;
    playMusic = music;
    fullScreen = full;
    showFps = fps;
    firstTime = first;
    animateBall = animate;
}

} // namespace

class SettingsFile : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        // Loading can apply a screen mode, which may change the depth. The depth in force before
        // the test is kept here so that TearDown can put it back.
        colorDepth = get_color_depth();
    }

    void TearDown() override
    {
        // Each buffer a test's screen mode made is destroyed and nulled, so that the next test
        // starts with none.
        for (BITMAP** b : {&virtualScreen, &vScreen, &page1, &page2}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
        activePage = nullptr;
        set_color_depth(colorDepth);
        // Puts back the flags the next test starts from: sound and music on, windowed, no FPS,
        // first time, ball animated.
        setFlags(true, true, false, false, true, true);
        GameFolder::TearDown();
    }

    // The cards asked for by the screen modes that the settings applied;
    // every mode is granted, so the frame buffers are made in memory.
    std::vector<int> requestedCards() const
    {
        std::vector<int> cards;
        for (const AskedMode& mode : headless.modesAsked)
            cards.push_back(mode.card);
        return cards;
    }

private:
    int colorDepth = 8;
};

TEST_F(SettingsFile, MissingFileGivesDefaultsWithoutMessageBox)
{
    // Each flag is set opposite to its default, so the test can tell which flags the load
    // overwrites and which it leaves alone.
    setFlags(false, false, true, true, false, false);
    loadSettingsFile();
    EXPECT_TRUE(playSound);
    EXPECT_TRUE(playMusic);
    EXPECT_FALSE(fullScreen);
    // The other three keep what they hold.
    EXPECT_TRUE(showFps);
    EXPECT_FALSE(firstTime);
    EXPECT_FALSE(animateBall);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Loading SETTINGS.DAT", "Can't find SETTINGS.DAT. Using default!"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(folderNames().empty()) << "loading creates no file";
    EXPECT_TRUE(requestedCards().empty()) << "the window opened at start-up stays";
}

TEST_F(SettingsFile, SavesSixFlagsInFileOrder)
{
    // The pattern 1,0,1,0,0,1 is not symmetric, so a swap of any two flags in the file would show.
    setFlags(true, false, true, false, false, true);
    saveSettingsFile();
    EXPECT_EQ(fileBytes("SETTINGS.DAT"), numberBytes({1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Saving SETTINGS.DAT"}));

    // Every flag is flipped before the reload, so each value checked afterwards must have come
    // from the file.
    setFlags(false, true, false, true, true, false);
    loadSettingsFile();
    EXPECT_TRUE(playSound);
    EXPECT_FALSE(playMusic);
    EXPECT_TRUE(fullScreen);
    EXPECT_FALSE(showFps);
    EXPECT_FALSE(firstTime);
    EXPECT_TRUE(animateBall);
    // Only a stored fullScreen of 1 leads to a mode request, and there is exactly one of it.
    EXPECT_EQ(requestedCards(), (std::vector<int>{GFX_AUTODETECT_FULLSCREEN})) << "the stored full screen is applied";
}

TEST_F(SettingsFile, OnlyOneReadsAsTrue)
{
    // The values 2 and -1 both read as false. Saving then writes 0 for them, so only 0 and 1
    // survive a load and save.
    writeFile("SETTINGS.DAT", numberBytes({2, 1, -1, 1, 1, 1}));
    loadSettingsFile();
    EXPECT_FALSE(playSound);
    EXPECT_FALSE(fullScreen);
    saveSettingsFile();
    EXPECT_EQ(fileBytes("SETTINGS.DAT"), numberBytes({0, 1, 0, 1, 1, 1}));
}

TEST_F(SettingsFile, ShortFileReadsMissingFlagsAsFalse)
{
    // A file of two numbers gives the last four flags as false. firstTime and animateBall start
    // true from TearDown, so their false values come from the load.
    writeFile("SETTINGS.DAT", numberBytes({1, 1}));
    loadSettingsFile();
    EXPECT_TRUE(playSound);
    EXPECT_TRUE(playMusic);
    EXPECT_FALSE(firstTime);
    EXPECT_FALSE(animateBall);
}

// The launcher writes "settings.dat"; the game must read and rewrite that
// same file rather than leave a second one beside it.
TEST_F(SettingsFile, LauncherSpellingIsTheSameFile)
{
    writeFile("settings.dat", numberBytes({1, 1, 1, 0, 0, 1}));
    loadSettingsFile();
    EXPECT_TRUE(fullScreen);
    // Only the fourth value changes, which shows the save rewrote the file found under the
    // lower-case name.
    showFps = true;
    saveSettingsFile();
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"settings.dat"}));
    EXPECT_EQ(fileBytes("settings.dat"), numberBytes({1, 1, 1, 1, 0, 1}));
}

TEST_F(SettingsFile, FailedSaveIsLoggedAndKeepsTheOldFile)
{
    const Bytes old = numberBytes({0, 0, 1, 1, 0, 0});
    // Each failure kind is tried in turn over a fresh copy of the old file. The log is removed at
    // the end of every round, so each round sees only its own two lines.
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        writeFile("SETTINGS.DAT", old);
        {
            // The failure is active only inside this block, so the checks below see the folder as
            // the failed save left it.
            SaveFailing failing(failure, "SETTINGS.DAT");
            saveSettingsFile();
        }
        EXPECT_EQ(logLines(), (std::vector<std::string>{"Saving SETTINGS.DAT", "Error saving SETTINGS.DAT!"}));
        EXPECT_EQ(fileBytes("SETTINGS.DAT"), old);
        // A single name in the folder shows that a failed save leaves no extra file behind.
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"SETTINGS.DAT"}));
        std::filesystem::remove("pomrel.log");
    }
}

TEST_F(SettingsFile, FolderInTheFilesPlaceIsLogged)
{
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directory("SETTINGS.DAT");
    saveSettingsFile();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Saving SETTINGS.DAT", "Error saving SETTINGS.DAT!"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsFile, AFifoInPlaceOfTheFileReadsAsMissing)
{
    // An ordinary open of a FIFO waits for a writer: the game would hang.
    ASSERT_EQ(::mkfifo("SETTINGS.DAT", 0600), 0);
    loadSettingsFile();
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"Loading SETTINGS.DAT", "Can't find SETTINGS.DAT. Using default!"}));
}
