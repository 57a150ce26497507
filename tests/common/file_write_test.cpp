/*
 * Tests that pomrel::writeFileBytes saving over an existing file keeps its mode and owner, and
 * that it refuses read-only files and folders. They also check that a failed save, at any fault
 * point armed through armWriteFault, leaves the old bytes and no extra name, and that a save
 * through a symbolic link reaches the file the link names. An armed fault stays in force across
 * calls until WRITE_FAULT_NONE is armed again, so fault tests disarm before reading back, and
 * TearDown disarms once more. folderNames lists the working folder, so any temporary file left
 * beside the saved one shows up as an extra name.
 */
#include "common/encoding.h"

#include "support/scratch_folder.h"

#include <write_faults.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The old content is 300 bytes and the new only 9, so a save that stopped partway or cut the file
// short could not still compare equal to kOld.
const std::vector<uint8_t> kOld(300, 0x11);
const std::vector<uint8_t> kNew{1, 2, 3, 4, 5, 6, 7, 8, 9};

class SavingOverFiles : public ScratchFolder {
protected:
    // Disarms first, so a test that stops early on a failed ASSERT does not leave a fault armed
    // for whatever runs next.
    void TearDown() override
    {
        armWriteFault(WRITE_FAULT_NONE, "");
        ScratchFolder::TearDown();
    }

    // The mode is set by chmod after the write, so the mode each test checks is exactly the one
    // given here, not whatever file creation produced.
    static void writeOld(const std::string& name, mode_t mode)
    {
        ASSERT_TRUE(pomrel::writeFileBytes(name, kOld));
        ASSERT_EQ(::chmod(name.c_str(), mode), 0);
    }
    // Keeps only the permission, setuid, setgid and sticky bits and drops the file-type bits, so
    // the result compares directly with modes such as 0640.
    static mode_t modeOf(const std::string& name)
    {
        struct stat st {};
        ::stat(name.c_str(), &st);
        return st.st_mode & 07777;
    }
    // Sorted, so comparing with a one-name vector does not depend on directory order.
    static std::vector<std::string> folderNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator("."))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(SavingOverFiles, ReplacementKeepsTheOldFilesPermissionsAndOwner)
{
    writeOld("SETTINGS.DAT", 0640);
    // Giving the file to another owner needs root, so the owner half of this test only runs as
    // root.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown("SETTINGS.DAT", 65534, 65534), 0);
    }

    ASSERT_TRUE(pomrel::writeFileBytes("SETTINGS.DAT", kNew));

    EXPECT_EQ(pomrel::readFileBytes("SETTINGS.DAT"), kNew);
    EXPECT_EQ(modeOf("SETTINGS.DAT"), 0640u);
    if (::geteuid() == 0) {
        struct stat st {};
        ::stat("SETTINGS.DAT", &st);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
    // A replacement written under another name and then renamed over the old one must leave
    // exactly one name behind.
    EXPECT_EQ(folderNames(), std::vector<std::string>{"SETTINGS.DAT"});
}

TEST_F(SavingOverFiles, ReadOnlyFileIsRefusedAndStaysAsItWas)
{
    writeOld("stats.dat", 0444);

    EXPECT_FALSE(pomrel::writeFileBytes("stats.dat", kNew));
    // The refusal must report EACCES, and neither the old bytes nor the 0444 mode may change.
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(pomrel::readFileBytes("stats.dat"), kOld);
    EXPECT_EQ(modeOf("stats.dat"), 0444u);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"stats.dat"});
}

TEST_F(SavingOverFiles, FolderIsRefused)
{
    fs::create_directory("DEMOS");
    // Saving over a folder's name fails and the folder itself stays.
    EXPECT_FALSE(pomrel::writeFileBytes("DEMOS", kNew));
    EXPECT_TRUE(fs::is_directory("DEMOS"));
}

// A folder that refuses new names cannot take a temporary file: a writable
// file in it is overwritten where it is, a missing one cannot be made.
TEST_F(SavingOverFiles, WritableFileInAFolderThatRefusesNewNamesIsWrittenInPlace)
{
    writeOld("loader.dat", 0604);
    // While the folder refuses new names, the existing writable loader.dat is still saved, in
    // place, but the missing settings.dat cannot be created.
    armWriteFault(WRITE_FAULT_FOLDER_REFUSES, "");

    ASSERT_TRUE(pomrel::writeFileBytes("loader.dat", kNew));
    EXPECT_FALSE(pomrel::writeFileBytes("settings.dat", kNew));

    armWriteFault(WRITE_FAULT_NONE, "");
    EXPECT_EQ(pomrel::readFileBytes("loader.dat"), kNew);
    // Written in place, the file keeps its own 0604 mode.
    EXPECT_EQ(modeOf("loader.dat"), 0604u);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"loader.dat"});
}

TEST_F(SavingOverFiles, EveryFailurePointKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    // Each fault point paired with the errno the failed save must leave: four on the
    // temporary-file path, two on the in-place path.
    const struct {
        WriteFaultPoint point;
        int error;
    } cases[] = {
        {WRITE_FAULT_CREATE, ENOSPC},
        {WRITE_FAULT_MID_FILE, ENOSPC},
        {WRITE_FAULT_FLUSH, EIO},
        {WRITE_FAULT_RENAME, EIO},
        // In place, the old bytes are put back over the half-written new ones.
        {WRITE_FAULT_IN_PLACE_NO_SPACE, ENOSPC},
        {WRITE_FAULT_IN_PLACE_IO, EIO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        // Each round writes kOld again, so every case starts from the same file.
        writeOld("map.map", 0644);
        armWriteFault(c.point, ".map");

        EXPECT_FALSE(pomrel::writeFileBytes("map.map", kNew));
        EXPECT_EQ(errno, c.error);
        // A save to a name that does not exist yet must also fail and must leave no new.map
        // behind.
        EXPECT_FALSE(pomrel::writeFileBytes("new.map", kNew));

        armWriteFault(WRITE_FAULT_NONE, "");
        EXPECT_EQ(pomrel::readFileBytes("map.map"), kOld);
        EXPECT_EQ(folderNames(), std::vector<std::string>{"map.map"});
    }
}

// A save through a link goes to the file the link names, replaced in that
// file's own folder, and the link stays as it was.
TEST_F(SavingOverFiles, SaveThroughALinkReplacesTheNamedFileAndKeepsTheLink)
{
    fs::create_directory("maps");
    // Used to build the absolute link target from the working folder the test starts in.
    const std::string here = fs::current_path().string();
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name, what it names
        std::string saved;
        // saved is the name handed to writeFileBytes; target is the path, from the working folder,
        // of the file the links finally name.
        std::string target;
    } cases[] = {
        {"relative", {{"link.MAP", "real.MAP"}}, "link.MAP", "real.MAP"},
        {"into another folder", {{"link.MAP", "maps/real.MAP"}}, "link.MAP", "maps/real.MAP"},
        {"relative to the link's folder", {{"maps/link.MAP", "real.MAP"}}, "maps/link.MAP", "maps/real.MAP"},
        {"absolute", {{"link.MAP", here + "/maps/real.MAP"}}, "link.MAP", "maps/real.MAP"},
        {"a chain", {{"link.MAP", "maps/middle.MAP"}, {"maps/middle.MAP", "real.MAP"}}, "link.MAP", "maps/real.MAP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeOld(c.target, 0640);
        for (const auto& [name, named] : c.links)
            fs::create_symlink(named, name);

        ASSERT_TRUE(pomrel::writeFileBytes(c.saved, kNew));

        // The new bytes and the 0640 mode must appear at the final target, even when the save went
        // through a chain of two links.
        EXPECT_EQ(pomrel::readFileBytes(c.target), kNew);
        EXPECT_EQ(modeOf(c.target), 0640u);
        for (const auto& [name, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(name));
            EXPECT_EQ(fs::read_symlink(name).string(), named);
        }
        // Counts regular files in the whole tree, skipping links and folders; one means the target
        // was replaced in its own folder and no temporary file was left in either folder.
        std::size_t files = 0;
        for (const auto& entry : fs::recursive_directory_iterator("."))
            files += entry.is_symlink() || entry.is_directory() ? 0 : 1;
        EXPECT_EQ(files, 1u) << "a temporary file was left";
        // Removing the links and the target leaves only the maps folder, so the next case starts
        // clean.
        for (const auto& [name, named] : c.links)
            fs::remove(name);
        fs::remove(c.target);
    }
}

TEST_F(SavingOverFiles, LinkToAMissingFileMakesThatFile)
{
    // link.MAP names new.MAP, which does not exist before the save.
    fs::create_symlink("new.MAP", "link.MAP");

    ASSERT_TRUE(pomrel::writeFileBytes("link.MAP", kNew));

    EXPECT_TRUE(fs::is_symlink("link.MAP"));
    EXPECT_EQ(pomrel::readFileBytes("new.MAP"), kNew);
}

// Written in place, a linked file keeps its old bytes just the same when the
// save fails halfway.
TEST_F(SavingOverFiles, FailedSaveInPlaceThroughALinkKeepsTheNamedFile)
{
    writeOld("real.MAP", 0644);
    fs::create_symlink("real.MAP", "link.MAP");
    // The fault is armed with real.MAP, the name the link points to, not the link's own name.
    armWriteFault(WRITE_FAULT_IN_PLACE_IO, "real.MAP");

    EXPECT_FALSE(pomrel::writeFileBytes("link.MAP", kNew));

    armWriteFault(WRITE_FAULT_NONE, "");
    EXPECT_TRUE(fs::is_symlink("link.MAP"));
    EXPECT_EQ(pomrel::readFileBytes("real.MAP"), kOld);
}

// Joining the names again would take writing in place, which a crash can
// leave half done: the saved name gets the new file, the other keeps the old.
TEST_F(SavingOverFiles, SavingOneNameOfAHardLinkedFileLeavesTheOtherName)
{
    writeOld("a.MAP", 0644);
    // Before the save, both names share one file and the same bytes.
    fs::create_hard_link("a.MAP", "b.MAP");

    ASSERT_TRUE(pomrel::writeFileBytes("a.MAP", kNew));

    EXPECT_EQ(pomrel::readFileBytes("a.MAP"), kNew);
    // After the save, the two names hold different content.
    EXPECT_EQ(pomrel::readFileBytes("b.MAP"), kOld);
}
