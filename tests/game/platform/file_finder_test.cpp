/*
 * Tests FileFinder against a scratch folder. Patterns written with backslashes and in any letter
 * case match regular files in a folder whose name differs in case, the names come back sorted
 * without regard to case, and a missing folder or no match gives nothing. `findAll` runs the init,
 * next, name and close sequence a caller uses.
 */
#include "platform/file_finder.h"
#include "support/game/game_state_test.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class FileFinderTest : public GameStateTest<ScratchFolder> {
protected:
    static std::vector<std::string> findAll(const char* pattern)
    {
        FileFinder finder;
        finder.initFileFinder(pattern);
        std::vector<std::string> names;
        while (finder.findNextFile())
            names.push_back(finder.foundFileName());
        // A finished search stays finished.
        EXPECT_FALSE(finder.findNextFile());
        finder.closeFileFinder();
        return names;
    }
};

} // namespace

TEST_F(FileFinderTest, FindsMatchingRegularFilesInAMixedCaseFolderSortedWithoutRegardToCase)
{
    std::filesystem::create_directories("Demos/sub.pdm");
    touch("Demos/b.pdm");
    touch("Demos/A.PDM");
    touch("Demos/c.Pdm");
    touch("Demos/notes.txt");
    touch("Demos/d.pdm.bak");
    // "sub.pdm" is a folder and "d.pdm.bak" has a different extension, so neither is found. "?"
    // matches exactly one character.
    EXPECT_EQ(findAll("DEMOS\\*.PDM"), (std::vector<std::string>{"A.PDM", "b.pdm", "c.Pdm"}));
    EXPECT_EQ(findAll("demos\\?.pdm"), (std::vector<std::string>{"A.PDM", "b.pdm", "c.Pdm"}));
}

TEST_F(FileFinderTest, NoMatchOrNoFolderEndsAtOnce)
{
    std::filesystem::create_directories("DATA");
    touch("DATA/DEFAULT.STG");
    EXPECT_TRUE(findAll("DATA\\*.PDM").empty());
    EXPECT_TRUE(findAll("DEMOS\\*.PDM").empty());

    // Opening a search and closing it without asking for any file must also work.
    FileFinder unused;
    unused.initFileFinder("DEMOS\\*.PDM");
    unused.closeFileFinder();
}
