/*
 * Reads, writes and tidies the ten-number statistics file, each through fileOrder's list of field
 * pointers, so that all three agree on the order.
 */
#include "common/statistics_format.h"

#include "common/encoding.h"

#include <algorithm>
#include <array>

namespace pomrel {

namespace {

// The fields in file order, for reading (a record) or writing (a const one).
template <typename Record>
auto fileOrder(Record& s)
{
    // A const record gives const int32_t pointers, a mutable one int32_t pointers; all point into
    // s, so the array must not outlive it.
    return std::array{
        &s.gamesStarted, &s.gamesCleared, &s.ballsLost, &s.playMinutes, &s.playSeconds,
        &s.demosSaved,   &s.deaths[0],    &s.deaths[1], &s.deaths[2],   &s.superBall,
    };
}

} // namespace

StatisticsRecord parseStatisticsFile(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    StatisticsRecord stats;
    for (int32_t* field : fileOrder(stats))
        *field = in.readInt();
    return stats;
}

std::vector<uint8_t> writeStatisticsFile(const StatisticsRecord& stats)
{
    ByteWriter out;
    for (const int32_t* field : fileOrder(stats))
        out.writeInt(*field);
    return std::move(out.bytes());
}

StatisticsRecord keepWhatTheGameWrites(StatisticsRecord stats)
{
    for (int32_t* field : fileOrder(stats))
        *field = std::max(*field, 0);
    // Seconds are capped after negatives are raised to 0: a stored 75 becomes 59, a stored -5
    // becomes 0.
    stats.playSeconds = std::min(stats.playSeconds, 59);
    return stats;
}

} // namespace pomrel
