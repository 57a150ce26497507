// The game timer: a library interrupt that only counts ticks, and the loop
// rule that every loop of the game follows (one logic step per pending tick,
// then one frame).
#pragma once

#include <atomic>
#include <cstdint>

extern std::atomic<int32_t> tickCounter;
extern bool timerRunning;

void startTimer(int ticksPerSecond);
void stopTimer();
void timerTick();

// Takes one pending tick for a logic step; false when none is pending.
// Each decrement is one indivisible operation, so no tick is lost.
bool takeTick();
