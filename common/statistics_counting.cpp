#include "common/statistics_counting.h"

#include <limits>

namespace pomrel {

void countUp(int32_t& counter)
{
    if (counter < kCounterCap)
        ++counter;
}

void addBallLost(StatisticsRecord& stats, int32_t cause)
{
    if (stats.ballsLost >= kCounterCap || cause < 0 || cause >= kDeathCauseCount)
        return;
    countUp(stats.ballsLost);
    countUp(stats.deaths[cause]);
}

void addPlaySecond(StatisticsRecord& stats)
{
    if (stats.playMinutes >= kCounterCap)
        return;
    // Loaded seconds lie in 0..59, but a record set by other means must not
    // run away either: anything from 59 up carries.
    if (stats.playSeconds >= 59) {
        stats.playSeconds = 0;
        ++stats.playMinutes;
        return;
    }
    ++stats.playSeconds;
}

void addGameCleared(StatisticsRecord& stats)
{
    if (stats.gamesCleared < std::numeric_limits<int32_t>::max())
        ++stats.gamesCleared;
}

int32_t percentOf(const int32_t* values, int32_t count, int32_t value)
{
    // Summed in 64 bits: stored counts are not capped and may be large.
    int64_t sum = 0;
    for (int32_t i = 0; i < count; ++i)
        sum += values[i];
    if (sum == 0)
        return 0;
    const double percent = double(value) / double(sum) * 100.0;
    // Counters edited by hand can give any ratio; keep the result a number.
    if (percent >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (percent <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(percent);
}

} // namespace pomrel
