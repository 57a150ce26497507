/*
 * Tests the stage set codec. writeStageSet lays out the stage count, title, author and group
 * count, then each group's name, map count and map names. parseStageSet reads that back but
 * refuses files whose counts exceed its limits or disagree with the data. RawSet writes the same
 * layout by hand through ByteWriter, so stored counts and contents can differ, and
 * parseStageSetHeader reads only the leading count and texts.
 */
#include "common/encoding.h"
#include "common/stage_set_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using pomrel::ByteWriter;
using pomrel::StageGroupRecord;
using pomrel::StageSetFile;
using Bytes = std::vector<uint8_t>;

namespace {

// Groups of 3, 4 and 5 maps, so countStages gives the 12 that later tests expect.
StageSetFile threeGroups()
{
    StageSetFile set;
    set.title = "Pomrel Hills";
    set.author = "Someone";
    set.groups = {{"Meadow", {"A1.PML", "A2.PML", "A3.PML"}},
                  {"Caves", {"B1.PML", "B2.PML", "B3.PML", "B4.PML"}},
                  {"Sky", {"C1.PML", "C2.PML", "C3.PML", "C4.PML", "C5.PML"}}};
    set.stageCount = pomrel::countStages(set.groups);
    return set;
}

// A set with the given stored counts, built item by item so that counts and
// contents may disagree.
struct RawSet {
    ByteWriter w;
    // Writes the header items in file order; groups must be added next with group().
    RawSet(int32_t stageCount, int32_t groupCount)
    {
        w.writeInt(stageCount);
        w.writeString("title");
        w.writeString("author");
        w.writeInt(groupCount);
    }
    // The stored map count may differ from the number of names written; returns itself so calls
    // chain.
    RawSet& group(int32_t storedCount, int maps)
    {
        w.writeString("group");
        w.writeInt(storedCount);
        for (int i = 0; i < maps; ++i)
            w.writeString("M" + std::to_string(i) + ".PML");
        return *this;
    }
    Bytes bytes() const { return w.bytes(); }
};

} // namespace

TEST(StageSetFormat, WritesItemsInFileOrder)
{
    StageSetFile set;
    set.stageCount = 1;
    set.title = "T";
    set.author = "Au";
    set.groups = {{"G", {"M.PML"}}};
    const Bytes expected = {1, 0, 0, 0,                           // stageCount
                            1, 0, 0, 0, 'T',                      // title
                            2, 0, 0, 0, 'A', 'u',                 // author
                            1, 0, 0, 0,                           // groupCount
                            1, 0, 0, 0, 'G',                      // groupName
                            1, 0, 0, 0,                           // mapCount
                            5, 0, 0, 0, 'M', '.', 'P', 'M', 'L'}; // mapFile
    EXPECT_EQ(pomrel::writeStageSet(set), expected);
}

TEST(StageSetFormat, ReadsBackWhatWasWrittenIncludingEmptyGroups)
{
    StageSetFile set = threeGroups();
    // An empty group inserted second must come back in the same place.
    set.groups.insert(set.groups.begin() + 1, StageGroupRecord{"Empty", {}});
    Bytes bytes = pomrel::writeStageSet(set);
    bytes.push_back(0xAB); // trailing bytes are ignored
    const auto parsed = pomrel::parseStageSet(bytes);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.set, set);
    // The empty group adds nothing, so the stage count stays 3 + 4 + 5 = 12.
    EXPECT_EQ(parsed.set.stageCount, 12);
}

TEST(StageSetFormat, StringsAreCutToWhatTheGameKeeps)
{
    StageSetFile set;
    set.title = std::string(200, 't');
    // The author holds a NUL after "Au", and the text read back ends there.
    set.author = std::string("Au\0thor", 7);
    set.groups = {{std::string(60, 'g'), {std::string(100, 'm')}}};
    set.stageCount = 1;
    const auto parsed = pomrel::parseStageSet(pomrel::writeStageSet(set));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Reading keeps at most 79 characters of a title or map name and 39 of a group name.
    EXPECT_EQ(parsed.set.title, std::string(79, 't'));
    EXPECT_EQ(parsed.set.author, "Au");
    EXPECT_EQ(parsed.set.groups[0].groupName, std::string(39, 'g'));
    EXPECT_EQ(parsed.set.groups[0].mapFiles[0], std::string(79, 'm'));
}

TEST(StageSetFormat, RefusesSetsTheTablesCannotHold)
{
    const Bytes full = pomrel::writeStageSet(threeGroups());
    // Each case breaks one rule: the data is cut short, a count is negative, there are more than
    // 99 stages or 25 groups, group map counts sum past 99, or the stage count differs from the
    // maps stored.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"cut within the header", Bytes(full.begin(), full.begin() + 10)},
        {"cut within the map names", Bytes(full.begin(), full.end() - 3)},
        {"cut after a map count", RawSet(1, 1).group(1, 0).bytes()},
        {"cut within a group name", Bytes(full.begin(), full.begin() + 40)},
        {"negative stage count", RawSet(-1, 0).bytes()},
        {"stage count above 99", RawSet(100, 2).group(50, 50).group(50, 50).bytes()},
        {"negative group count", RawSet(0, -1).bytes()},
        {"group count above 25",
         [] {
             RawSet s(0, 26);
             for (int g = 0; g < 26; ++g)
                 s.group(0, 0);
             return s.bytes();
         }()},
        {"negative map count", RawSet(0, 1).group(-5, 0).bytes()},
        {"huge map count", RawSet(3, 1).group(INT32_MAX, 3).bytes()},
        {"groups together above 99", RawSet(99, 2).group(60, 60).group(40, 40).bytes()},
        {"stored count above the maps", RawSet(4, 1).group(3, 3).bytes()},
        {"stored count below the maps", RawSet(2, 1).group(3, 3).bytes()},
        {"string count beyond the data",
         [] {
             // The map name's length claims 1000 bytes, but only five follow.
             RawSet s(1, 1);
             s.w.writeString("group");
             s.w.writeInt(1);
             s.w.writeInt(1000);
             s.w.writeRaw("M.PML");
             return s.bytes();
         }()},
    };
    for (const auto& c : cases) {
        const auto parsed = pomrel::parseStageSet(c.bytes);
        EXPECT_FALSE(parsed.ok) << c.what;
        // A refusal must also give a message in error.
        EXPECT_FALSE(parsed.error.empty()) << c.what;
    }
}

TEST(StageSetFormat, AcceptsTheLargestSetTheTablesHold)
{
    StageSetFile set;
    // 99 maps spread over 25 groups: four in each of the first 24 and three in the last.
    for (int g = 0; g < 25; ++g)
        set.groups.push_back({"G" + std::to_string(g), {}});
    for (int i = 0; i < 99; ++i)
        set.groups[std::size_t(i % 25)].mapFiles.push_back("M" + std::to_string(i));
    set.stageCount = 99;
    const auto parsed = pomrel::parseStageSet(pomrel::writeStageSet(set));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.set, set);
}

TEST(StageSetFormat, HeaderKeepsTheStoredCountWhateverTheGroupsHold)
{
    // The header read keeps 7 though the one group holds 2 maps, and keeps -3 below; it does not
    // apply the count checks the full parse makes.
    const auto header = pomrel::parseStageSetHeader(RawSet(7, 1).group(2, 2).bytes());
    EXPECT_EQ(header.stageCount, 7);
    EXPECT_EQ(header.title, "title");
    EXPECT_EQ(header.author, "author");

    const auto negative = pomrel::parseStageSetHeader(RawSet(-3, 0).bytes());
    EXPECT_EQ(negative.stageCount, -3);

    // Cut after the count: the texts that are missing are empty.
    const Bytes full = pomrel::writeStageSet(threeGroups());
    // Only the four count bytes remain: stageCount reads 12 and both missing texts come back
    // empty.
    const auto cut = pomrel::parseStageSetHeader(Bytes(full.begin(), full.begin() + 4));
    EXPECT_EQ(cut.stageCount, 12);
    EXPECT_EQ(cut.title, "");
    EXPECT_EQ(cut.author, "");
    // Empty input gives a stage count of 0.
    EXPECT_EQ(pomrel::parseStageSetHeader(Bytes{}).stageCount, 0);
}
