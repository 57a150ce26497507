/*
 * Tests ByteWriter and ByteReader, which encode 32-bit numbers low byte first, flags as such
 * numbers, and texts as a count followed by their bytes. Each test writes with a ByteWriter and
 * reads those bytes back with a ByteReader. It checks the exact bytes, how texts are cut to a
 * caller's field, and that reads past the end give zero and set ended().
 */
#include "common/encoding.h"

#include <gtest/gtest.h>

#include <climits>

using pomrel::ByteReader;
using pomrel::ByteWriter;
using Bytes = std::vector<uint8_t>;

TEST(Encoding, NumbersHaveExactLittleEndianBytes)
{
    const struct {
        int32_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0, 0, 0, 0}},
        {1, {1, 0, 0, 0}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {INT32_MIN, {0, 0, 0, 0x80}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        ByteWriter w;
        w.writeInt(c.value);
        EXPECT_EQ(w.bytes(), c.bytes) << c.value;
        ByteReader r(w.bytes());
        EXPECT_EQ(r.readInt(), c.value);
        // Reading exactly the four bytes that are there does not count as running past the end.
        EXPECT_FALSE(r.ended());
    }
}

TEST(Encoding, StringsAreCountedWithoutTerminator)
{
    ByteWriter w;
    w.writeString("");
    w.writeString("abc");
    w.writeRaw("QF");
    // An empty string still writes its four-byte count of zero. writeRaw adds bytes with no count,
    // so readRaw must be told how many to take.
    EXPECT_EQ(w.bytes(), (Bytes{0, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c', 'Q', 'F'}));
    ByteReader r(w.bytes());
    EXPECT_EQ(r.readString(), "");
    EXPECT_EQ(r.readString(), "abc");
    EXPECT_EQ(r.readRaw(2), "QF");
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(Encoding, FlagsAreTrueOnlyForOne)
{
    for (const auto& [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        ByteWriter w;
        w.writeInt(stored);
        ByteReader r(w.bytes());
        EXPECT_EQ(r.readBool(), expected) << stored;
    }
    ByteWriter w;
    w.writeBool(true);
    w.writeBool(false);
    // Each flag takes four bytes, like any number.
    EXPECT_EQ(w.bytes(), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
}

// A stored count that does not fit the caller's field must neither overrun it
// nor leave the next read on the wrong bytes.
TEST(Encoding, HostileStringCountsKeepTheNextNumberInPlace)
{
    for (int32_t count : {80, 200, INT32_MAX, -1}) {
        for (std::size_t field : {std::size_t(40), std::size_t(20)}) {
            ByteWriter w;
            w.writeInt(count);
            // Only counts from 1 to 999 get that many bytes written after them. INT32_MAX and -1
            // have none.
            const std::size_t stored = count > 0 && count < 1000 ? std::size_t(count) : 0;
            w.writeRaw(std::string(stored, 'x'));
            w.writeInt(12345);

            ByteReader r(w.bytes());
            const std::string text = r.readString(field);
            EXPECT_LE(text.size(), field - 1);
            if (count == INT32_MAX) {
                // The count claims more than the file holds: the string swallows
                // the rest, and the next number is past the end.
                EXPECT_EQ(text, "90") << "the bytes of 12345 up to their first zero";
                // Nothing is left for the number, so readInt gives 0 and ended() turns true.
                EXPECT_EQ(r.readInt(), 0);
                EXPECT_TRUE(r.ended());
                continue;
            }
            // The whole stored count is skipped even when the field keeps fewer bytes. So 200 x's
            // read into a field of 20 give 19, and 12345 still follows.
            EXPECT_EQ(text, std::string(std::min(stored, field - 1), 'x'));
            EXPECT_EQ(r.readInt(), 12345) << count << " into " << field;
            EXPECT_FALSE(r.ended());
        }
    }
}

TEST(Encoding, LongStringsKeepAtMost79BytesAndStopAtZero)
{
    ByteWriter w;
    w.writeString(std::string(100, 'y'));
    w.writeString(std::string("ab\0cd", 5));
    ByteReader r(w.bytes());
    // Without a field size, readString keeps 79 bytes and skips the other 21, so the next string
    // starts in the right place.
    EXPECT_EQ(r.readString(), std::string(79, 'y'));
    // The zero cuts the text to 'ab', yet all five counted bytes are consumed.
    EXPECT_EQ(r.readString(), "ab");
    EXPECT_FALSE(r.ended());
}

TEST(Encoding, ReadsPastTheEndGiveZero)
{
    const Bytes bytes{7, 0, 0, 0, 1, 2};
    ByteReader r(bytes);
    EXPECT_EQ(r.readInt(), 7);
    EXPECT_FALSE(r.ended());
    // Only two bytes remain, too few for a number, so the read gives 0 and marks the end.
    EXPECT_EQ(r.readInt(), 0);
    EXPECT_TRUE(r.ended());
    EXPECT_EQ(r.readInt(), 0);
    // Once the end is reached, strings read as empty too.
    EXPECT_EQ(r.readString(), "");
}
