#include "statistics.h"

#include "common/encoding.h"
#include "common/paths.h"

#include <cstdint>
#include <limits>

Statistics stats;
bool countStats = false;

namespace {

constexpr const char* kStatsFile = "stats.dat";

// File order of the ten numbers, which differs from the order in memory.
int32_t* const kFileOrder[] = {
    &stats.gamesStarted,
    &stats.gamesCleared,
    &stats.ballsLost,
    &stats.playMinutes,
    &stats.playSeconds,
    &stats.demosSaved,
    &stats.deaths[deathsByEnemy],
    &stats.deaths[deathsByTimeout],
    &stats.deaths[deathsByOther],
    &stats.superBall,
};

} // namespace

void countUp(int32_t& counter)
{
    if (counter < kCounterCap)
        ++counter;
}

void countBallLost(DeathCause cause)
{
    if (!countStats || stats.ballsLost >= kCounterCap || cause < 0 || cause >= kDeathCauseCount)
        return;
    countUp(stats.ballsLost);
    countUp(stats.deaths[cause]);
}

void countPlaySecond()
{
    if (!countStats || stats.playMinutes >= kCounterCap)
        return;
    ++stats.playSeconds;
    // A loaded value beyond 59 also carries, so seconds never run away.
    if (stats.playSeconds >= 60) {
        stats.playSeconds = 0;
        ++stats.playMinutes;
    }
}

void countGameCleared()
{
    // No cap, but the number must stay a number.
    if (stats.gamesCleared < std::numeric_limits<int32_t>::max())
        ++stats.gamesCleared;
}

void loadStats()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(kStatsFile));
    if (!bytes)
        return;
    // A short file reads as 0 for the numbers it lacks.
    pomrel::ByteReader reader(*bytes);
    for (int32_t* field : kFileOrder)
        *field = reader.readInt();
}

void saveStats()
{
    pomrel::ByteWriter writer;
    for (const int32_t* field : kFileOrder)
        writer.writeInt(*field);
    pomrel::writeFileBytes(pomrel::resolvePath(kStatsFile), writer.bytes());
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
