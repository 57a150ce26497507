// The game's random numbers. The generator is the additive one that the C
// library's rand() uses here (a 31-word table, taps 3 apart, seeded through
// 16807 * x mod 2^31-1), so every seed gives the numbers it always gave; it
// is held in a plain value, so that a saved attempt can take its random
// numbers with it.
#pragma once

#include <array>
#include <cstdint>

struct RandomState {
    std::array<int32_t, 31> table{};
    // Positions of the two taps in the table.
    int32_t front = 0;
    int32_t rear = 0;

    bool operator==(const RandomState&) const = default;
};

// Starts as after seedRandom(1), as rand() does unseeded.
extern RandomState randomState;

// A seed of 0 counts as 1.
void seedRandom(uint32_t seed);
// The next number, 0..2^31-1.
int32_t nextRandom();
// The same from a generator of its own.
int32_t nextRandom(RandomState& state);
