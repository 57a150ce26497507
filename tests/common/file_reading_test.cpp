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
    // Backslashes and slashes both separate parts. A '..' inside a part such as 'a..b.bmp', a
    // leading '.' part and a '...' part are all allowed.
    for (const char* plain : {"DATA\\STAGE01.MAP", "BITMAP/BG/BG01.BMP", "a..b.bmp", ".\\DATA\\X", "...\\X"})
        EXPECT_TRUE(pomrel::isPlainRelativeName(plain)) << plain;
    // Refused are an empty name, any root, any '..' part even when it ends up back inside, a drive
    // letter anywhere with or without a backslash, and a share name.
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
    // readFileBytes takes the whole file or nothing, so a four-byte file over a bound of three
    // gives no value.
    EXPECT_FALSE(pomrel::readFileBytes("FOUR", 3)) << "larger than its bound";
    // readFileHead returns at most the bound, or less when the file is shorter, instead of
    // failing.
    EXPECT_EQ(pomrel::readFileHead("FOUR", 2), (std::vector<uint8_t>{'1', '2'}));
    EXPECT_EQ(pomrel::readFileHead("FOUR", 100), (std::vector<uint8_t>{'1', '2', '3', '4'}));
    // A FIFO with no writer would block an ordinary open forever.
    for (const char* refused : {"MISSING", "DIR", "FIFO", "/dev/zero", "/dev/null"}) {
        // A missing file, a folder, the pipe and both device files are refused by each reader.
        // None of them is a regular file, however it would read.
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
    // The file gets a length of a terabyte with no data written, so it takes almost no disk but is
    // far larger than memory.
    fs::resize_file("HUGE", uint64_t(1) << 40, error);
    if (error)
        GTEST_SKIP() << "this file system takes no sparse file of a terabyte";
    // Even with no bound, the allocation for that size must fail as a refused read instead of
    // ending the program.
    EXPECT_FALSE(pomrel::readFileBytes("HUGE", SIZE_MAX));
}

TEST_F(FileReading, StoredNamesResolveOnlyInsideTheFolder)
{
    // The outside folder sits beside the scratch folder so that links can point out of it. It is
    // removed by hand at the end.
    const fs::path outside = fs::current_path().string() + "_outside";
    fs::create_directories(outside);
    std::ofstream(outside / "OUT") << "x";
    fs::create_directories("GAME/DATA");
    std::ofstream("GAME/DATA/IN") << "x";
    fs::create_symlink(outside / "OUT", "GAME/DATA/LINK");
    fs::create_symlink("IN", "GAME/DATA/NEAR");
    fs::create_directory_symlink(outside, "GAME/DATA/DIRLINK");
    const std::string game = (fs::current_path() / "GAME").string();

    // Case is matched against what is on disk, and the result uses the names as stored, so
    // 'data\\in' becomes DATA/IN.
    EXPECT_EQ(pomrel::resolveInside("data\\in", game), game + "/DATA/IN");
    EXPECT_EQ(pomrel::resolveInside("DATA\\NEAR", game), game + "/DATA/NEAR") << "a link that stays inside";
    // A missing last part still resolves, to the name as given.
    EXPECT_EQ(pomrel::resolveInside("DATA\\NEW", game), game + "/DATA/NEW") << "missing: opening it fails";
    // LINK points to a file outside, DIRLINK leads out as a folder, and '..' steps out. None of
    // the three gives a value.
    EXPECT_FALSE(pomrel::resolveInside("DATA\\LINK", game));
    EXPECT_FALSE(pomrel::resolveInside("DATA\\DIRLINK\\OUT", game));
    EXPECT_FALSE(pomrel::resolveInside("..\\GAME_outside\\OUT", game));

    fs::current_path("GAME");
    // With no base given, the current folder is the base and the result is relative.
    EXPECT_EQ(pomrel::resolveInside("DATA\\IN"), "DATA/IN");
    EXPECT_FALSE(pomrel::resolveInside("DATA\\LINK"));
    // readFileInside applies the same check before it reads.
    EXPECT_FALSE(pomrel::readFileInside("DATA\\LINK", 100));
    EXPECT_TRUE(pomrel::readFileInside("DATA\\IN", 100));
    fs::remove_all(outside);
}

// The game's own folders may be links to anywhere; a name under one of them
// need only stay inside it. Any other link out of the game folder is refused.
TEST_F(FileReading, TheGamesOwnFoldersMayLeadAnywhere)
{
    const fs::path disk = fs::current_path().string() + "_disk";
    fs::create_directories(disk / "DATA");
    fs::create_directories(disk / "BG");
    fs::create_directories(disk / "OTHER");
    std::ofstream(disk / "DATA" / "IN") << "x";
    std::ofstream(disk / "BG" / "SKY.BMP") << "x";
    std::ofstream(disk / "OTHER" / "X") << "x";
    std::ofstream(disk / "BESIDE") << "x";
    // 'data' links to the DATA folder on the disk, BITMAP/BG is a link inside a real BITMAP
    // folder, and OTHER links out but is not one of the game's folders.
    fs::create_directory_symlink(disk / "DATA", "data");
    fs::create_directories("BITMAP");
    fs::create_directory_symlink(disk / "BG", "BITMAP/BG");
    fs::create_directory_symlink(disk / "OTHER", "OTHER");
    // These links lead from inside the linked folders out to files elsewhere on the disk.
    fs::create_symlink(disk / "BESIDE", disk / "DATA" / "ESCAPE");
    fs::create_symlink(disk / "OTHER" / "X", disk / "BG" / "ESCAPE.BMP");

    // The result goes through the link 'data' as it is spelled on disk, and the rest is matched
    // without regard to case.
    EXPECT_EQ(pomrel::resolveInside("DATA\\IN"), "data/IN");
    EXPECT_EQ(pomrel::resolveInside("bitmap\\bg\\sky.bmp"), "BITMAP/BG/SKY.BMP");
    EXPECT_FALSE(pomrel::resolveInside("DATA\\ESCAPE")) << "out of the linked folder";
    EXPECT_FALSE(pomrel::resolveInside("BITMAP\\BG\\ESCAPE.BMP"));
    EXPECT_FALSE(pomrel::resolveInside("OTHER\\X")) << "not one of the game's folders";
    // A name that resolves to the linked folder itself gives no value.
    EXPECT_FALSE(pomrel::resolveInside("DATA")) << "the folder itself is no file in it";
    fs::remove_all(disk);
}

TEST_F(FileReading, EveryRefusalTellsWhy)
{
    const fs::path outside = fs::current_path().string() + "_outside";
    fs::create_directories(outside);
    std::ofstream(outside / "OUT") << "x";
    fs::create_directories("DATA/DIR");
    std::ofstream("DATA/FOUR") << "1234";
    fs::create_symlink(outside / "OUT", "DATA/LINK");
    using pomrel::FileRefusal;
    // Each name goes with the bound it is read under and the reason expected. FOUR passes at a
    // bound of 4 but is too large at 3.
    const struct {
        const char* name;
        std::size_t bound;
        FileRefusal why;
    } cases[] = {
        {"DATA\\LINK", 100, FileRefusal::outsideFolder}, {"..\\X", 100, FileRefusal::outsideFolder},
        {"DATA\\DIR", 100, FileRefusal::notRegularFile}, {"DATA\\FOUR", 3, FileRefusal::tooLarge},
        {"DATA\\MISSING", 100, FileRefusal::notRead},    {"DATA\\FOUR", 4, FileRefusal::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FileRefusal why = FileRefusal::none;
        // The result has a value exactly when no reason is expected, and the reason comes back
        // through the pointer.
        EXPECT_EQ(pomrel::readFileInside(c.name, c.bound, &why).has_value(), c.why == FileRefusal::none);
        EXPECT_EQ(why, c.why);
        // readFileHeadInside cuts to the bound instead of refusing, so it is never expected to
        // give tooLarge.
        if (c.why != FileRefusal::tooLarge) {
            // Resetting the reason first makes sure the second call's reason is the one checked,
            // not the first's.
            why = FileRefusal::none;
            pomrel::readFileHeadInside(c.name, c.bound, &why);
            EXPECT_EQ(why, c.why);
        }
    }
    EXPECT_EQ(pomrel::refusalText(FileRefusal::outsideFolder), "outside its folder");
    EXPECT_EQ(pomrel::refusalText(FileRefusal::notRegularFile), "not a regular file");
    EXPECT_EQ(pomrel::refusalText(FileRefusal::tooLarge), "too large");
    // A failed read has an empty text, unlike the other refusals.
    EXPECT_EQ(pomrel::refusalText(FileRefusal::notRead), "");
    fs::remove_all(outside);
}
