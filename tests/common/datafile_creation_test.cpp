/*
 * Exercises createDataFile, which reads a source text, converts it and writes the result to a
 * destination, reporting an outcome and an item count. Every test runs in the ScratchFolder
 * fixture. It lays down files with write and reads them back with contents, where a file that
 * cannot be read gives empty bytes. The cases cover replacing a longer file, unreadable sources,
 * destinations that cannot be written, destinations that are the source under another name, a
 * write that fails part-way, and names given in a different case.
 */
#include "common/datafile_creation.h"
#include "common/encoding.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

class DataFileCreation : public ScratchFolder {
protected:
    static void write(const std::string& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }
    // readFileBytes gives an optional, and value_or turns a missing or refused file into an empty
    // vector.
    static Bytes contents(const std::string& path) { return pomrel::readFileBytes(path).value_or(Bytes{}); }
};

TEST_F(DataFileCreation, LongerExistingDestinationHoldsOnlyTheNewItems)
{
    write("src.txt", "7\n");
    write("dest.dat", std::string(100, 'x'));
    const auto run = pomrel::createDataFile("src.txt", "dest.dat");
    EXPECT_EQ(run.outcome, pomrel::DataFileOutcome::Created);
    EXPECT_EQ(run.itemCount, 1);
    // The four new bytes replace all 100 old ones, so the destination is cut to the new length,
    // not overwritten in place.
    EXPECT_EQ(contents("dest.dat"), (Bytes{7, 0, 0, 0}));
}

TEST_F(DataFileCreation, EmptySourceMakesAnEmptyDestination)
{
    write("src.txt", "");
    const auto run = pomrel::createDataFile("src.txt", "new.dat");
    EXPECT_EQ(run.outcome, pomrel::DataFileOutcome::Created);
    EXPECT_EQ(run.itemCount, 0);
    // Zero items still create the file, with a size of zero.
    ASSERT_TRUE(fs::exists("new.dat"));
    EXPECT_EQ(fs::file_size("new.dat"), 0u);
}

TEST_F(DataFileCreation, UnreadableSourceLeavesDestinationUntouched)
{
    write("dest.dat", "old contents");
    fs::create_directory("folder");
    // A missing file and a folder both count as sources that cannot be opened. Neither touches the
    // existing dest.dat.
    for (const char* source : {"missing.txt", "folder"}) {
        EXPECT_EQ(pomrel::createDataFile(source, "dest.dat").outcome, pomrel::DataFileOutcome::SourceNotOpened)
            << source;
        EXPECT_EQ(contents("dest.dat"), bytesOf("old contents"));
    }
    EXPECT_EQ(pomrel::createDataFile("missing.txt", "never.dat").outcome, pomrel::DataFileOutcome::SourceNotOpened);
    // When the source fails, no destination file is made at all.
    EXPECT_FALSE(fs::exists("never.dat"));
}

TEST_F(DataFileCreation, DestinationThatCannotBeWritten)
{
    write("src.txt", "1");
    fs::create_directory("folder");
    // A folder given as the destination fails and is left a folder. A missing parent folder and an
    // empty name fail the same way.
    EXPECT_EQ(pomrel::createDataFile("src.txt", "folder").outcome, pomrel::DataFileOutcome::DestinationNotWritten);
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_EQ(pomrel::createDataFile("src.txt", "nowhere/dest.dat").outcome,
              pomrel::DataFileOutcome::DestinationNotWritten);
    EXPECT_EQ(pomrel::createDataFile("src.txt", "").outcome, pomrel::DataFileOutcome::DestinationNotWritten);
}

// The stage maker's text is all there is of a data file: a destination that
// is the source under any name is refused, and the text stays as it was.
TEST_F(DataFileCreation, DestinationThatIsTheSourceIsRefused)
{
    write("same.txt", "$My Set\n1\n");
    fs::create_directory("sub");
    fs::create_symlink("same.txt", "link.txt");
    fs::create_symlink("../same.txt", "sub/link.txt");
    fs::create_hard_link("same.txt", "hard.txt");
    const std::string absolute = (fs::current_path() / "same.txt").string();
    // Each spelling reaches the same file: plain, with '.', in upper case, through a parent step,
    // absolute, through links in this folder and in a child folder, and through a hard link.
    const std::vector<std::string> destinations{"same.txt", "./same.txt", "SAME.TXT",     "sub/../same.txt",
                                                absolute,   "link.txt",   "sub/link.txt", "hard.txt"};
    for (const std::string& destination : destinations) {
        SCOPED_TRACE(destination);
        EXPECT_EQ(pomrel::createDataFile("same.txt", destination).outcome,
                  pomrel::DataFileOutcome::DestinationIsSource);
        EXPECT_EQ(contents("same.txt"), bytesOf("$My Set\n1\n"));
        // The refusal must not replace the link with a regular file.
        EXPECT_TRUE(fs::is_symlink("link.txt"));
    }
    // The source given as a link, with the destination named by its real name, is caught too.
    EXPECT_EQ(pomrel::createDataFile("link.txt", "same.txt").outcome, pomrel::DataFileOutcome::DestinationIsSource);
    EXPECT_EQ(contents("same.txt"), bytesOf("$My Set\n1\n"));
}

// A write that fails part-way (here: the file size limit, which binds even
// root) must leave the previous data file whole.
TEST_F(DataFileCreation, FailedWriteKeepsThePreviousDestination)
{
    write("src.txt", "#" + std::string(64, 'A'));
    write("dest.dat", "previous");
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Growing a file past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring
    // the signal turns the overflow into a failed write instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto run = pomrel::createDataFile("src.txt", "dest.dat");
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(run.outcome, pomrel::DataFileOutcome::DestinationNotWritten);
    EXPECT_EQ(contents("dest.dat"), bytesOf("previous"));
    // Two entries, src.txt and dest.dat, are all the folder may hold afterwards.
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2) << "no temporary left behind";
}

TEST_F(DataFileCreation, NamesAreMatchedWithoutRegardToCase)
{
    fs::create_directory("data");
    write("data/font.txt", "#QF2006");
    // Names with backslashes and in upper case still find data/font.txt. The new file lands in the
    // existing data folder, under the case given in its name.
    EXPECT_EQ(pomrel::createDataFile("DATA\\FONT.TXT", "DATA\\FONT.FNT").outcome, pomrel::DataFileOutcome::Created);
    EXPECT_EQ(contents("data/FONT.FNT"), bytesOf("QF2006"));
}

} // namespace
