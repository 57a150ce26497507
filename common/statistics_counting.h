// The rules by which the statistics count, on a record of their own so that
// they hold for any values a file may bring.
#pragma once

#include "common/statistics_format.h"

#include <cstdint>

namespace pomrel {

// Counters stop here; loading applies no cap.
inline constexpr int32_t kCounterCap = 99999;

// Raises a counter by one unless it has reached the cap. Every capped counter
// goes through here.
void countUp(int32_t& counter);
// A lost ball with its cause (an index into deaths), counted while ballsLost
// is below the cap; the cause counter stops with it. An unknown cause counts nothing.
void addBallLost(StatisticsRecord& stats, int32_t cause);
// One second of play, counted while playMinutes is below the cap; 60 seconds
// carry into a minute.
void addPlaySecond(StatisticsRecord& stats);
// Cleared games have no cap, but the number stays a number.
void addGameCleared(StatisticsRecord& stats);

// value as a whole percentage (towards zero) of the sum of the first count
// values; 0 when that sum is 0.
int32_t percentOf(const int32_t* values, int32_t count, int32_t value);

} // namespace pomrel
