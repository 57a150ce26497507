// Play statistics, read from and written to "stats.dat", and the counting
// gates that every part of the game goes through when it raises a counter.
#pragma once

#include "common/statistics_counting.h"
#include "common/statistics_format.h"

#include <cstdint>

using Statistics = pomrel::StatisticsRecord;

// Index of a death counter in Statistics::deaths.
enum DeathCause : int32_t { deathsByEnemy = 0, deathsByTimeout = 1, deathsByOther = 2 };
using pomrel::kDeathCauseCount;

using pomrel::countUp;
using pomrel::kCounterCap;
using pomrel::percentOf;

extern Statistics stats;
// Set before every game and training run, cleared before demo playback, so
// that playback counts nothing.
extern bool countStats;

// A lost ball with its cause, counted only while countStats is set and while
// ballsLost is below the cap (the cause counter stops with it).
void countBallLost(DeathCause cause);
// One second of play, counted only while countStats is set and while
// playMinutes is below the cap; 60 seconds carry into a minute.
void countPlaySecond();
// Cleared games are counted always and without the cap.
void countGameCleared();

// Reads "stats.dat"; a missing file leaves the counters as they are, silently.
// Stored values the game never writes (negative counters, seconds outside
// 0..59) are brought into range.
void loadStats();
// Writes "stats.dat"; a failure is silent.
void saveStats();
