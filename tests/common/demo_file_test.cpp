/*
 * Tests the demo file format. writeDemoFile lays out a demo's fields as four-byte numbers and
 * counted texts, followed by kDemoSteps bytes of input record, and parseDemoFile reads them back
 * with a status. sampleDemo gives a filled demo for round trips. The other tests pin down the byte
 * layout, ignored trailing bytes, how long texts are cut, and the defined result of damaged or
 * hostile input.
 */
#include "support/hex_bytes.h"

#include "common/demo_file.h"
#include "common/encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pomrel;

namespace {

DemoFile sampleDemo()
{
    DemoFile demo;
    demo.mapFile = "STAGE07.MAP";
    demo.outcome = kDemoLost;
    demo.mapName = "Seven";
    demo.timeText = "01:15:50 (100%)";
    demo.cups = 3;
    for (std::size_t i = 0; i < kDemoSteps; ++i)
        demo.inputRecord[i] = uint8_t(i % 3);
    return demo;
}

} // namespace

TEST(DemoFileFormat, FieldsLieInTheirOrderAndTheRecordFillsTheEnd)
{
    DemoFile demo;
    demo.mapFile = "A.MAP";
    demo.outcome = kDemoLost;
    demo.mapName = "Ab";
    demo.timeText = "0";
    demo.cups = 2;
    demo.inputRecord[0] = 1;
    demo.inputRecord[kDemoSteps - 1] = 2;
    const std::vector<uint8_t> bytes = writeDemoFile(demo);

    // After a leading number, each text is a four-byte count followed by its bytes: 'A.MAP' with
    // 5, then the outcome, 'Ab' with 2, '0' with 1, and finally cups as 2.
    const std::vector<uint8_t> header = fromHex("01000000 05000000 412E4D4150 01000000 02000000 4162"
                                                "01000000 30 02000000");
    // The record starts right after the header and fills the file to its end, so its first and
    // last bytes are the two set above.
    ASSERT_EQ(bytes.size(), header.size() + kDemoSteps);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(header.size())), header);
    EXPECT_EQ(bytes[header.size()], 1);
    EXPECT_EQ(bytes.back(), 2);
}

TEST(DemoFileFormat, ReadsBackWhatItWrote)
{
    const DemoFile demo = sampleDemo();
    const DemoParse parsed = parseDemoFile(writeDemoFile(demo));
    EXPECT_EQ(parsed.status, ParseStatus::ok);
    EXPECT_EQ(parsed.demo, demo);
}

TEST(DemoFileFormat, BytesAfterTheRecordAreIgnored)
{
    std::vector<uint8_t> bytes = writeDemoFile(sampleDemo());
    // Three extra bytes after the record change neither the status nor the demo.
    bytes.insert(bytes.end(), {7, 7, 7});
    const DemoParse parsed = parseDemoFile(bytes);
    EXPECT_EQ(parsed.status, ParseStatus::ok);
    EXPECT_EQ(parsed.demo, sampleDemo());
}

// Texts are kept only as far as the game's fields hold them.
TEST(DemoFileFormat, LongTextsAreCutToTheirFields)
{
    DemoFile demo = sampleDemo();
    demo.mapFile = std::string(200, 'F');
    demo.mapName = std::string(60, 'N');
    demo.timeText = std::string(30, 'T');
    const DemoParse parsed = parseDemoFile(writeDemoFile(demo));
    EXPECT_EQ(parsed.status, ParseStatus::ok);
    // 200, 60 and 30 characters come back as 79, 39 and 19 bytes. Cutting them does not shift what
    // follows, as the cups and record checks below show.
    EXPECT_EQ(parsed.demo.mapFile, std::string(79, 'F'));
    EXPECT_EQ(parsed.demo.mapName, std::string(39, 'N'));
    EXPECT_EQ(parsed.demo.timeText, std::string(19, 'T'));
    EXPECT_EQ(parsed.demo.cups, 3);
    EXPECT_EQ(parsed.demo.inputRecord, demo.inputRecord);
}

// Whatever a damaged file lacks reads as nothing: no read past its end, no
// huge allocation from a stored count, and a record with no steering.
TEST(DemoFileFormat, DamagedFilesGiveDefinedDemos)
{
    const std::vector<uint8_t> whole = writeDemoFile(sampleDemo());
    // The record is always the last kDemoSteps bytes of a whole file.
    const std::size_t recordStart = whole.size() - kDemoSteps;

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ParseStatus status;
        std::string mapFile;
        int32_t cups;
        std::size_t recordBytesKept;
    };
    // The cut at byte 10 leaves four bytes for the leading number and four for the count, so only
    // 'ST' of the name remains. A count of 0x7FFFFFFF takes only the 'AB' that is there. Negative
    // counts read as empty texts, so the final 5 lands in cups.
    const Case cases[] = {
        {"empty file", {}, ParseStatus::damaged, "", 0, 0},
        {"cut inside the map file name", {whole.begin(), whole.begin() + 10}, ParseStatus::damaged, "ST", 0, 0},
        {"cut before the record",
         {whole.begin(), whole.begin() + std::ptrdiff_t(recordStart)},
         ParseStatus::damaged,
         "STAGE07.MAP",
         3,
         0},
        {"cut inside the record",
         {whole.begin(), whole.begin() + std::ptrdiff_t(recordStart + 100)},
         ParseStatus::damaged,
         "STAGE07.MAP",
         3,
         100},
        {"map file count far beyond the data", fromHex("01000000 FFFFFF7F 41 42"), ParseStatus::damaged, "AB", 0, 0},
        {"negative counts read as empty texts", fromHex("01000000 FFFFFFFF 00000000 00000080 F6FFFFFF 05000000"),
         ParseStatus::damaged, "", 5, 0},
    };
    for (const Case& c : cases) {
        const DemoParse parsed = parseDemoFile(c.bytes);
        EXPECT_EQ(parsed.status, c.status) << c.what;
        EXPECT_EQ(parsed.demo.mapFile, c.mapFile) << c.what;
        EXPECT_EQ(parsed.demo.cups, c.cups) << c.what;
        for (std::size_t i = 0; i < kDemoSteps; ++i) {
            // Record bytes before the cut keep the sample's values, and every byte after it must
            // be zero.
            const uint8_t expected = i < c.recordBytesKept ? sampleDemo().inputRecord[i] : 0;
            if (parsed.demo.inputRecord[i] != expected) {
                ADD_FAILURE() << c.what << ": record byte " << i;
                // One failure per case is enough. Breaking here keeps a bad record from reporting
                // thousands of bytes.
                break;
            }
        }
    }
}

// A zero byte ends a stored text, as it ends the game's fixed fields.
TEST(DemoFileFormat, TextsEndAtAZeroByte)
{
    ByteWriter w;
    w.writeInt(1);
    // The count covers all five bytes, yet the map file name keeps only what comes before the
    // zero.
    w.writeString(std::string("AB\0CD", 5));
    const DemoParse parsed = parseDemoFile(w.bytes());
    EXPECT_EQ(parsed.demo.mapFile, "AB");
}
