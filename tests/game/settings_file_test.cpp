/*
 * Tests of loadSettingsFile and saveSettingsFile. SETTINGS.DAT holds six 32-bit little-endian
 * flags in this order: sound, music, full screen, fps, first time, animate ball. flagBytes builds
 * the expected bytes and setFlags sets the six globals in that same order. Because the flags are
 * globals, TearDown puts them back before the next test.
 */
#include "data/settings.h"

#include "scratch_folder.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Writes each value as four bytes, low byte first, so 1 becomes 01 00 00 00 and -1 becomes FF FF
// FF FF.
Bytes flagBytes(std::initializer_list<int32_t> values)
{
    Bytes bytes;
    for (int32_t v : values) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    }
    return bytes;
}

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

class SettingsFile : public ScratchFolder {
protected:
    void TearDown() override
    {
        // These are the values a test starts from; without this, the flags one test leaves behind
        // would leak into the next.
        setFlags(true, true, false, false, true, true);
        ScratchFolder::TearDown();
    }
};

TEST_F(SettingsFile, MissingFileGivesDefaultsWithoutMessageBox)
{
    // Each flag is set opposite to what the missing-file defaults give, so the checks can tell
    // which flags were reset and which were left alone.
    setFlags(false, false, true, true, false, false);
    loadSettingsFile();
    EXPECT_TRUE(playSound);
    EXPECT_TRUE(playMusic);
    EXPECT_FALSE(fullScreen);
    // The other three keep what they hold.
    EXPECT_TRUE(showFps);
    EXPECT_FALSE(firstTime);
    EXPECT_FALSE(animateBall);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Loading SETTINGS.DAT", "Can't find SETTINGS.DAT. Using default!"}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(folderNames().empty()) << "loading creates no file";
}

TEST_F(SettingsFile, SavesSixFlagsInFileOrder)
{
    setFlags(true, false, true, false, false, true);
    saveSettingsFile();
    EXPECT_EQ(fileBytes("SETTINGS.DAT"), flagBytes({1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Saving SETTINGS.DAT"}));

    setFlags(false, true, false, true, true, false);
    loadSettingsFile();
    EXPECT_TRUE(playSound);
    EXPECT_FALSE(playMusic);
    EXPECT_TRUE(fullScreen);
    EXPECT_FALSE(showFps);
    EXPECT_FALSE(firstTime);
    EXPECT_TRUE(animateBall);
}

TEST_F(SettingsFile, OnlyOneReadsAsTrue)
{
    // Stored values of 2 and -1 read as false and are written back as 0. Only an exact 1 survives
    // the round trip.
    writeFile("SETTINGS.DAT", flagBytes({2, 1, -1, 1, 1, 1}));
    loadSettingsFile();
    EXPECT_FALSE(playSound);
    EXPECT_FALSE(fullScreen);
    saveSettingsFile();
    EXPECT_EQ(fileBytes("SETTINGS.DAT"), flagBytes({0, 1, 0, 1, 1, 1}));
}

TEST_F(SettingsFile, ShortFileReadsMissingFlagsAsFalse)
{
    // Only sound and music are present; the four missing flags read as false.
    writeFile("SETTINGS.DAT", flagBytes({1, 1}));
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
    // The lowercase file is read and then rewritten under the same name, so the folder ends up
    // holding just that one file.
    writeFile("settings.dat", flagBytes({1, 1, 1, 0, 0, 1}));
    loadSettingsFile();
    EXPECT_TRUE(fullScreen);
    showFps = true;
    saveSettingsFile();
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"settings.dat"}));
    EXPECT_EQ(fileBytes("settings.dat"), flagBytes({1, 1, 1, 1, 0, 1}));
}

TEST_F(SettingsFile, FailedSaveIsLogged)
{
    // A folder in the file's place cannot be replaced by a file.
    std::filesystem::create_directory("SETTINGS.DAT");
    // The folder blocks the save, which is reported only in the log and never in a message box.
    saveSettingsFile();
    EXPECT_EQ(logLines(), (std::vector<std::string>{"Saving SETTINGS.DAT", "Error saving SETTINGS.DAT!"}));
    EXPECT_TRUE(boxes.empty());
}
