// Reads take regular files only and never more than their bound; names read
// from data files stay inside their folder.
#include "common/file_reading.h"
#include "common/paths.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace fs = std::filesystem;

using FileReading = ScratchFolder;

TEST(PlainNames, RefuseAbsoluteParentAndDrive)
{
    for (const char* plain : {"DATA\\STAGE01.MAP", "BITMAP/BG/BG01.BMP", "a..b.bmp", ".\\DATA\\X", "...\\X"})
        EXPECT_TRUE(pomrel::isPlainRelativeName(plain)) << plain;
    for (const char* hostile : {"", "/etc/hostname", "\\dev\\zero", "..", "..\\..\\etc\\hostname", "DATA\\..\\X",
                                "DATA/../../X", "C:\\X", "c:X", "DATA\\D:\\X", "\\\\server\\share\\X"})
        EXPECT_FALSE(pomrel::isPlainRelativeName(hostile)) << hostile;
}

TEST_F(FileReading, OnlyRegularFilesWithinTheBound)
{
    fs::create_directories("DIR");
    std::ofstream("FOUR") << "1234";
    ASSERT_EQ(::mkfifo("FIFO", 0600), 0);

    EXPECT_EQ(pomrel::readFileBytes("FOUR", 4), (std::vector<uint8_t>{'1', '2', '3', '4'}));
    EXPECT_FALSE(pomrel::readFileBytes("FOUR", 3)) << "larger than its bound";
    EXPECT_EQ(pomrel::readFileHead("FOUR", 2), (std::vector<uint8_t>{'1', '2'}));
    EXPECT_EQ(pomrel::readFileHead("FOUR", 100), (std::vector<uint8_t>{'1', '2', '3', '4'}));
    // A FIFO with no writer would block an ordinary open forever.
    for (const char* refused : {"MISSING", "DIR", "FIFO", "/dev/zero", "/dev/null"}) {
        EXPECT_FALSE(pomrel::readFileBytes(refused)) << refused;
        EXPECT_FALSE(pomrel::readFileHead(refused)) << refused;
    }
}

TEST_F(FileReading, MemoryThatRunsOutIsAFailedRead)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the program on an allocation this large";
#endif
    // A sparse file far larger than memory, read without a bound of its own.
    {
        std::ofstream("HUGE");
    }
    std::error_code error;
    fs::resize_file("HUGE", uint64_t(1) << 40, error);
    if (error)
        GTEST_SKIP() << "this file system takes no sparse file of a terabyte";
    EXPECT_FALSE(pomrel::readFileBytes("HUGE", SIZE_MAX));
}

TEST_F(FileReading, StoredNamesResolveOnlyInsideTheFolder)
{
    const fs::path outside = fs::current_path().string() + "_outside";
    fs::create_directories(outside);
    std::ofstream(outside / "OUT") << "x";
    fs::create_directories("GAME/DATA");
    std::ofstream("GAME/DATA/IN") << "x";
    fs::create_symlink(outside / "OUT", "GAME/DATA/LINK");
    fs::create_symlink("IN", "GAME/DATA/NEAR");
    fs::create_directory_symlink(outside, "GAME/DATA/DIRLINK");
    const std::string game = (fs::current_path() / "GAME").string();

    EXPECT_EQ(pomrel::resolveInside("data\\in", game), game + "/DATA/IN");
    EXPECT_EQ(pomrel::resolveInside("DATA\\NEAR", game), game + "/DATA/NEAR") << "a link that stays inside";
    EXPECT_EQ(pomrel::resolveInside("DATA\\NEW", game), game + "/DATA/NEW") << "missing: opening it fails";
    EXPECT_FALSE(pomrel::resolveInside("DATA\\LINK", game));
    EXPECT_FALSE(pomrel::resolveInside("DATA\\DIRLINK\\OUT", game));
    EXPECT_FALSE(pomrel::resolveInside("..\\GAME_outside\\OUT", game));

    fs::current_path("GAME");
    EXPECT_EQ(pomrel::resolveInside("DATA\\IN"), "DATA/IN");
    EXPECT_FALSE(pomrel::resolveInside("DATA\\LINK"));
    EXPECT_FALSE(pomrel::readFileInside("DATA\\LINK", 100));
    EXPECT_TRUE(pomrel::readFileInside("DATA\\IN", 100));
    fs::remove_all(outside);
}
