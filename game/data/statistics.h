// Play statistics, read from and written to "stats.dat", and the counting
// rules that every part of the game follows when it raises a counter.
#pragma once

#include <cstdint>

// Index of a death counter in Statistics::deaths.
enum DeathCause : int32_t { deathsByEnemy = 0, deathsByTimeout = 1, deathsByOther = 2 };
inline constexpr int32_t kDeathCauseCount = 3;

// Counters stop here; loading applies no cap.
inline constexpr int32_t kCounterCap = 99999;

struct Statistics {
    int32_t gamesStarted = 0;
    int32_t gamesCleared = 0;
    int32_t superBall = 0; // 0 or 1
    int32_t ballsLost = 0;
    int32_t deaths[kDeathCauseCount] = {};
    int32_t demosSaved = 0;
    int32_t playMinutes = 0;
    int32_t playSeconds = 0; // 0 to 59
};

extern Statistics stats;
// Set before every game and training run, cleared before demo playback, so
// that playback counts nothing.
extern bool countStats;

// Raises a counter by one unless it has reached the cap. Every capped counter
// goes through here.
void countUp(int32_t& counter);
// A lost ball with its cause, counted only while countStats is set and while
// ballsLost is below the cap (the cause counter stops with it).
void countBallLost(DeathCause cause);
// One second of play, counted only while countStats is set and while
// playMinutes is below the cap; 60 seconds carry into a minute.
void countPlaySecond();
// Cleared games are counted always and without the cap.
void countGameCleared();

// Reads "stats.dat"; a missing file leaves the counters as they are, silently.
void loadStats();
// Writes "stats.dat"; a failure is silent.
void saveStats();

// value as a whole percentage (towards zero) of the sum of the first count
// values; 0 when that sum is 0.
int32_t percentOf(const int32_t* values, int32_t count, int32_t value);
