// Any bytes give statistics that, once brought into the range the game
// writes, can be counted on without overflow (the sanitizer catches that)
// and without leaving that range; the record written back reads again the same.
#include "common/statistics_counting.h"
#include "common/statistics_format.h"

#include <cstdlib>

using namespace pomrel;

namespace {

bool inRange(const StatisticsRecord& s)
{
    const int32_t counters[] = {s.gamesStarted, s.gamesCleared, s.superBall,  s.ballsLost,  s.deaths[0],
                                s.deaths[1],    s.deaths[2],    s.demosSaved, s.playMinutes};
    for (int32_t c : counters) {
        if (c < 0)
            return false;
    }
    return s.playSeconds >= 0 && s.playSeconds <= 59;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const StatisticsRecord parsed = parseStatisticsFile(std::span<const uint8_t>(data, size));
    if (!(parseStatisticsFile(writeStatisticsFile(parsed)) == parsed))
        std::abort();

    StatisticsRecord s = keepWhatTheGameWrites(parsed);
    if (!inRange(s))
        std::abort();
    for (int i = 0; i < 61; ++i)
        addPlaySecond(s);
    for (int32_t cause = -1; cause <= kDeathCauseCount; ++cause)
        addBallLost(s, cause);
    addGameCleared(s);
    for (int32_t* counter : {&s.gamesStarted, &s.demosSaved})
        countUp(*counter);
    for (int32_t i = 0; i < kDeathCauseCount; ++i)
        percentOf(s.deaths, kDeathCauseCount, s.deaths[i]);
    if (!inRange(s))
        std::abort();
    return 0;
}
