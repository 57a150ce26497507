/*
 * Tests the fixed-layout settings and loader codecs. Each record is a run of little-endian 32-bit
 * numbers in field order and is written back byte for byte. Short input reads zero for every field
 * it lacks.
 */
#include "common/loader_format.h"
#include "common/settings_format.h"
#include "support/hex_bytes.h"

#include <gtest/gtest.h>

using namespace pomrel;
using Bytes = std::vector<uint8_t>;

// Distinct values show that each field has its own place in the file, and
// values other than 0 and 1 that the codec carries numbers through unjudged.
TEST(SettingsFormat, FieldsSitInFileOrderAndWriteBackIdentically)
{
    const Bytes stored = fromHex("01 00 00 00 00 00 00 00 02 00 00 00"
                                 "FF FF FF FF 05 00 00 00 00 00 01 00");
    // The bytes 00 00 01 00 read as 65536, so all four bytes of a field count, not only the first.
    const SettingsRecord expected{
        .playSound = 1, .playMusic = 0, .fullScreen = 2, .showFps = -1, .firstTime = 5, .animateBall = 65536};
    EXPECT_EQ(parseSettingsFile(stored), expected);
    EXPECT_EQ(writeSettingsFile(expected), stored);
    // A default SettingsRecord writes 1, 1, 0, 0, 1, 1 in field order.
    EXPECT_EQ(writeSettingsFile(SettingsRecord{}), fromHex("01 00 00 00 01 00 00 00 00 00 00 00"
                                                           "00 00 00 00 01 00 00 00 01 00 00 00"));
}

TEST(SettingsFormat, ShortFilesReadZeroForWhatTheyLackAndTailsAreIgnored)
{
    // Empty input gives all zeros, not the record's defaults.
    EXPECT_EQ(parseSettingsFile({}), (SettingsRecord{0, 0, 0, 0, 0, 0}));
    // The third number is cut in half.
    EXPECT_EQ(parseSettingsFile(fromHex("01 00 00 00 01 00 00 00 01 00")), (SettingsRecord{1, 1, 0, 0, 0, 0}));
    Bytes longer = writeSettingsFile({});
    longer.insert(longer.end(), {9, 9, 9, 9});
    // Four extra bytes after the six fields are ignored.
    EXPECT_EQ(parseSettingsFile(longer), SettingsRecord{});
}

TEST(LoaderFormat, ThreeNumbersInFileOrder)
{
    const Bytes stored = fromHex("01 00 00 00 00 00 00 00 00 00 01 00");
    const LoaderRecord expected{.resolution = 1, .colorDepth = 0, .renderingMethod = 65536};
    EXPECT_EQ(parseLoaderFile(stored), expected);
    EXPECT_EQ(writeLoaderFile(expected), stored);
    // Five bytes hold one whole number and one cut short, which reads 0 like the missing third.
    EXPECT_EQ(parseLoaderFile(fromHex("01 00 00 00 01")), (LoaderRecord{1, 0, 0}));
}
