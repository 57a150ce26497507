/*
 * Tests parseAnimation against byte streams made of ints in this order: a sequence count, then for
 * each sequence a frame count, every frame's cell, every frame's duration, then loopTo and next. A
 * hand-built stream checks that field order. An encoded round trip checks that empty sequences,
 * odd values and trailing bytes come through as stored. A table of damaged streams checks that
 * each one is refused with an error and no sequences.
 */
#include "common/animation_format.h"
#include "common/encoding.h"
#include "support/number_bytes.h"

#include <gtest/gtest.h>

#include <climits>

using pomrel::AnimationFrameRecord;
using pomrel::AnimationSequenceRecord;
using pomrel::parseAnimation;

namespace {

// Writes every field through writeInt, with a sequence's cells before its durations, so a parse
// that equals the input shows the parser reads the same order.
std::vector<uint8_t> encode(const std::vector<AnimationSequenceRecord>& sequences)
{
    pomrel::ByteWriter w;
    w.writeInt(int32_t(sequences.size()));
    for (const auto& s : sequences) {
        w.writeInt(int32_t(s.frames.size()));
        for (const auto& f : s.frames)
            w.writeInt(f.cell);
        for (const auto& f : s.frames)
            w.writeInt(f.duration);
        w.writeInt(s.loopTo);
        w.writeInt(s.next);
    }
    return w.bytes();
}

} // namespace

TEST(AnimationFormat, ReadsCellsThenDurations)
{
    // Traced: 1 sequence with 3 frames, cells 0, 1 and 2, durations 8, 6 and 6, then loopTo 0 and
    // next 0.
    const auto result = parseAnimation(numberBytes({1, 3, 0, 1, 2, 8, 6, 6, 0, 0}));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.sequences.size(), 1u);
    const auto& s = result.sequences[0];
    EXPECT_EQ(s.frames, (std::vector<AnimationFrameRecord>{{0, 8}, {1, 6}, {2, 6}}));
    EXPECT_EQ(s.loopTo, 0);
    EXPECT_EQ(s.next, 0);
}

TEST(AnimationFormat, MultiSequenceFileReadsBackEqual)
{
    const std::vector<AnimationSequenceRecord> sequences = {
        {{{0, 8}, {1, 6}, {2, 6}}, 0, 0},
        {{}, 0, 0}, // no frames: valid in the file, refused only when played
        {{{5, 2}, {4, 0}}, -1, 0},
        {{{-3, -1}}, 9, 77}, // odd values are kept as stored
    };
    auto bytes = encode(sequences);
    bytes.push_back(0xAB); // trailing bytes are ignored
    const auto result = parseAnimation(bytes);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.sequences, sequences);

    // A count of zero on its own is a whole file with no sequences.
    const auto empty = parseAnimation(numberBytes({0}));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.sequences.empty());
}

// Every count is weighed against the bytes left, so none of these may
// allocate beyond the file or read past its end.
TEST(AnimationFormat, RefusesDamagedFiles)
{
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty file", {}},
        {"count cut short", {1, 0}},
        {"negative sequence count", numberBytes({-1})},
        {"huge sequence count", numberBytes({INT32_MAX, 0, 0, 0})},
        {"fewer sequences than counted", numberBytes({2, 1, 0, 8, 0, 0})},
        {"negative frame count", numberBytes({1, -1, 0, 0})},
        {"huge frame count", numberBytes({1, INT32_MAX, 0, 0, 0, 0})},
        {"frame count just beyond the data", numberBytes({1, 2, 0, 1, 8, 8, 0})},
        {"durations cut short", numberBytes({1, 3, 0, 1, 2, 8, 6})},
        {"next missing", numberBytes({1, 1, 0, 8, 0})},
        {"second sequence count beyond the data", numberBytes({2, 0, 0, 0, 1000000, 0, 0})},
    };
    // Every case must fail outright: ok is false, the error text is set, and no sequences read
    // before the damage are kept.
    for (const auto& c : cases) {
        const auto result = parseAnimation(c.bytes);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_FALSE(result.error.empty()) << c.what;
        EXPECT_TRUE(result.sequences.empty()) << c.what;
    }
}
