/*
 * Keeps the global play counters. Lost balls and play seconds pass through the countStats gate,
 * while cleared games are counted whatever its value. Loading replaces the counters only when the
 * file exists, and saving writes all of them.
 */
#include "statistics.h"

#include "common/encoding.h"
#include "common/paths.h"

Statistics stats;
bool countStats = false;

namespace {

constexpr const char* kStatsFile = "stats.dat";

} // namespace

void countBallLost(DeathCause cause)
{
    if (countStats)
        pomrel::addBallLost(stats, cause);
}

void countPlaySecond()
{
    if (countStats)
        pomrel::addPlaySecond(stats);
}

void countGameCleared() { pomrel::addGameCleared(stats); }

void loadStats()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(kStatsFile));
    if (!bytes)
        return;
    // The whole record is replaced at once, so no counter from before the load survives a file
    // that was read.
    stats = pomrel::keepWhatTheGameWrites(pomrel::parseStatisticsFile(*bytes));
}

void saveStats() { pomrel::writeFileBytes(pomrel::resolvePath(kStatsFile), pomrel::writeStatisticsFile(stats)); }
