/*
 * Checks the unlock file: one triple of numbers per stage, then one number per group, read over a
 * defaults record. Whatever the file lacks keeps its default, and numbers past the record are
 * ignored.
 */
#include "common/unlock_format.h"

#include "support/number_bytes.h"

#include <gtest/gtest.h>

using namespace pomrel;

namespace {

// Two stages and two groups, with the game's defaults.
UnlockRecord defaults() { return {{{1, 0, 0}, {0, 0, 0}}, {1, 0}}; }

} // namespace

TEST(UnlockFormat, NumbersOverlayTheDefaultsAsFarAsTheFileReaches)
{
    // In "cut inside a number", four numbers less two bytes leave three whole ones: the first
    // stage becomes 0, 1, 1, and the half-cut fourth number is dropped, so the second stage keeps
    // its default 0, 0, 0.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        UnlockRecord expected;
    } cases[] = {
        {"empty", {}, defaults()},
        {"whole, with numbers of a larger set after it",
         numberBytes({0, 1, 1, 1, 0, 1, 0, 7, 5, 5}),
         {{{0, 1, 1}, {1, 0, 1}}, {0, 7}}},
        {"cut inside a stage", numberBytes({0, 1, 1, 1}), {{{0, 1, 1}, {1, 0, 0}}, {1, 0}}},
        {"cut inside a number",
         [] {
             auto b = numberBytes({0, 1, 1, 1});
             b.resize(b.size() - 2);
             return b;
         }(),
         {{{0, 1, 1}, {0, 0, 0}}, {1, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseUnlockFile(c.bytes, defaults()), c.expected) << c.name;
}

TEST(UnlockFormat, WritesStageTriplesThenGroups)
{
    // The stage triples come first, in stage order, then the group numbers, with no count or
    // header before them.
    const UnlockRecord tables{{{1, 2, 3}, {4, 5, 6}}, {7, 8}};
    const auto bytes = numberBytes({1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(writeUnlockFile(tables), bytes);
    EXPECT_EQ(parseUnlockFile(bytes, defaults()), tables);
}
