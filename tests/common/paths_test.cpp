/*
 * Tests path handling in a scratch folder. resolvePath maps a name in any case, with backslashes
 * or slashes, to the spelling already on disk, and keeps the given spelling for parts that do not
 * exist. listFiles returns the regular files matching a wildcard, sorted without regard to case.
 * matchesWildcard compares ? and * patterns without regard to case.
 */
#include "common/encoding.h"
#include "common/paths.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

using InScratchFolder = ScratchFolder;

TEST_F(InScratchFolder, EverySpellingFindsTheSameFile)
{
    fs::create_directories("DATA");
    fs::create_directories("MUSIC");
    touch("DATA/FONT.FNT");
    touch("MUSIC/WANDER.IT");
    EXPECT_EQ(pomrel::resolvePath("DATA\\FONT.FNT"), "DATA/FONT.FNT");
    EXPECT_EQ(pomrel::resolvePath("data\\font.fnt"), "DATA/FONT.FNT");
    EXPECT_EQ(pomrel::resolvePath("Data/Font.Fnt"), "DATA/FONT.FNT");
    EXPECT_EQ(pomrel::resolvePath("MUSIC\\wander.it"), "MUSIC/WANDER.IT");
}

TEST_F(InScratchFolder, NewFilesReuseExistingFoldersAndKeepTheirOwnSpelling)
{
    fs::create_directories("DATA");
    // The existing DATA folder keeps its own spelling, while the new file name and any missing
    // folders keep the spelling given.
    EXPECT_EQ(pomrel::resolvePath("data\\extra.stg"), "DATA/extra.stg");
    EXPECT_EQ(pomrel::resolvePath("newdir\\Sub\\file.txt"), "newdir/Sub/file.txt");

    // Written under one spelling, found again under another; rewritten in place.
    const std::vector<uint8_t> first{1, 2, 3};
    ASSERT_TRUE(pomrel::writeFileBytes(pomrel::resolvePath("settings.dat"), first));
    const std::vector<uint8_t> second{4, 5};
    // The second spelling resolves to the settings.dat the first save made, so that file is
    // rewritten and no second file appears.
    ASSERT_TRUE(pomrel::writeFileBytes(pomrel::resolvePath("SETTINGS.DAT"), second));
    EXPECT_EQ(pomrel::listFiles("*"), std::vector<std::string>{"settings.dat"});
    EXPECT_EQ(pomrel::readFileBytes(pomrel::resolvePath("Settings.Dat")), second);
}

TEST_F(InScratchFolder, ListsRegularFilesSortedWithoutRegardToCase)
{
    fs::create_directories("DATA/UNLOCK");
    touch("DATA/default.STG");
    touch("DATA/Beta.stg");
    touch("DATA/extra.stg");
    touch("DATA/notes.txt");
    // A folder whose name matches the pattern is left out; only regular files are listed.
    fs::create_directories("DATA/folder.stg");
    EXPECT_EQ(pomrel::listFiles("data\\*.STG"), (std::vector<std::string>{"Beta.stg", "default.STG", "extra.stg"}));
    // A pattern under a folder that does not exist gives an empty list.
    EXPECT_TRUE(pomrel::listFiles("DEMOS\\*.PDM").empty());
}

TEST(Wildcards, MatchWithoutRegardToCase)
{
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.STG", "extra.stg", true}, {"*.STG", "extra.stgx", false}, {"*", "", true},
        {"*.PDM", ".pdm", true},      {"a?c", "ABC", true},           {"a?c", "ac", false},
        {"*a*b", "xxaxxb", true},     {"*a*b", "xxaxxbc", false},
    };
    // "*" matches the empty name, and "*.PDM" matches a name that is only the extension; "*a*b"
    // must end at b, so a trailing c fails.
    for (const auto& c : cases)
        EXPECT_EQ(pomrel::matchesWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}
