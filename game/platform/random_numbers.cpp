/*
 * Implements the additive generator. seeded fills 31 words using the 16807 step, and warmedUp
 * throws away 310 outputs. advance adds the rear tap into the front word and returns that sum
 * halved. The global randomState and any state a caller holds go through the same advance.
 */
#include "platform/random_numbers.h"

namespace {

constexpr int32_t kTableSize = 31;
constexpr int32_t kTapDistance = 3;
// Numbers thrown away after seeding, so that the table has mixed.
constexpr int32_t kWarmUp = 10 * kTableSize;

RandomState seeded(uint32_t seed)
{
    RandomState s;
    // A zero seed would keep every table word at 0, since 16807 times 0 stays 0.
    int32_t word = seed == 0 ? 1 : int32_t(seed);
    s.table[0] = word;
    for (int32_t i = 1; i < kTableSize; ++i) {
        // 16807 * word mod 2^31-1 without overflow (Schrage's method).
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        s.table[std::size_t(i)] = word;
    }
    s.front = kTapDistance;
    s.rear = 0;
    return s;
}

int32_t advance(RandomState& s)
{
    int32_t& front = s.table[std::size_t(s.front)];
    // Wraps around 2^32, as the table's words always have.
    const uint32_t sum = uint32_t(front) + uint32_t(s.table[std::size_t(s.rear)]);
    front = int32_t(sum);
    // Shifting the unsigned sum right by one gives 0..2^31-1.
    const int32_t result = int32_t(sum >> 1);
    // Both taps move together, so front stays 3 ahead of rear modulo 31. For example, front 30 and
    // rear 27 become front 0 and rear 28.
    if (++s.front >= kTableSize) {
        s.front = 0;
        ++s.rear;
    } else if (++s.rear >= kTableSize) {
        s.rear = 0;
    }
    return result;
}

RandomState warmedUp(uint32_t seed)
{
    RandomState s = seeded(seed);
    for (int32_t i = 0; i < kWarmUp; ++i)
        advance(s);
    return s;
}

} // namespace

RandomState randomState = warmedUp(1);

void seedRandom(uint32_t seed) { randomState = warmedUp(seed); }

int32_t nextRandom() { return advance(randomState); }

int32_t nextRandom(RandomState& state) { return advance(state); }
