#include "platform/random_numbers.h"
#include "platform/utilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

TEST(Utilities, RectsOverlapWithEdgesIncluded)
{
    const struct {
        int x1, y1, w1, h1, x2, y2, w2, h2;
        bool overlap;
    } cases[] = {
        {0, 0, 16, 16, 16, 0, 16, 16, true},  // shared vertical edge
        {0, 0, 16, 16, 17, 0, 16, 16, false}, // one pixel apart
        {16, 0, 16, 16, 0, 0, 16, 16, true},  // the same, B on the left
        {0, 0, 16, 16, 0, 17, 16, 16, false}, // apart on y only
        {0, 0, 16, 16, 4, 4, 2, 2, true},     // B inside A
        {4, 4, 2, 2, 0, 0, 16, 16, true},     // A inside B
        {0, 0, 16, 16, -8, -8, 10, 10, true}, // corners cross
        {0, 0, 16, 16, -20, 0, 10, 16, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rectsOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.overlap)
            << c.x1 << "," << c.y1 << " " << c.w1 << "x" << c.h1 << " vs " << c.x2 << "," << c.y2 << " " << c.w2 << "x"
            << c.h2;
    }
}

TEST(Utilities, RandomRangeStaysInRange)
{
    seedRandom(1);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(randomRange(5, 5), 5);
        const int32_t r = randomRange(-2, 2);
        ASSERT_GE(r, -2);
        ASSERT_LE(r, 2);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 5u);
}

// The numbers (and so every burst of particles) are those that the C
// library's rand() gave for the same seed before the game had a generator of
// its own; a saved state goes on with the same numbers.
TEST(Utilities, RandomNumbersFollowTheCLibrarySequenceAndResumeFromASavedState)
{
    for (uint32_t seed : {0u, 1u, 42u, 1765000000u, 3000000000u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        seedRandom(seed);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(nextRandom(), std::rand()) << "number " << i;
    }
    const RandomState saved = randomState;
    std::vector<int32_t> numbers;
    for (int i = 0; i < 40; ++i)
        numbers.push_back(nextRandom());
    randomState = saved;
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(nextRandom(), numbers[std::size_t(i)]);
}

TEST(Utilities, OnlyOneIsOne)
{
    EXPECT_TRUE(isOne(1));
    EXPECT_FALSE(isOne(0));
    EXPECT_FALSE(isOne(2));
    EXPECT_FALSE(isOne(-1));
}
