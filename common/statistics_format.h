// The statistics file ("stats.dat"): ten numbers, no header, in an order that
// differs from the order of the record's fields.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

inline constexpr int32_t kDeathCauseCount = 3;

struct StatisticsRecord {
    int32_t gamesStarted = 0;
    int32_t gamesCleared = 0;
    int32_t superBall = 0; // 0 or 1
    int32_t ballsLost = 0;
    // By cause: enemy, clock, anything else.
    int32_t deaths[kDeathCauseCount] = {};
    int32_t demosSaved = 0;
    int32_t playMinutes = 0;
    int32_t playSeconds = 0; // 0 to 59

    bool operator==(const StatisticsRecord&) const = default;
};

// Numbers missing from a short file read as 0; bytes after the tenth are
// ignored. Values are returned as stored: see keepWhatTheGameWrites.
StatisticsRecord parseStatisticsFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeStatisticsFile(const StatisticsRecord& stats);

// The game only ever counts up from 0 and carries seconds at 60, so a stored
// negative counter or a second outside 0..59 was never written by it. Such
// values are brought to the nearest value it could have written, so that
// counting on from them can neither overflow nor stall. Large counters stay
// as they are: a counter at or over its cap simply stops.
StatisticsRecord keepWhatTheGameWrites(StatisticsRecord stats);

} // namespace pomrel
