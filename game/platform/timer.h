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

// The two library calls behind the timer. Tests replace them to see which
// period is asked for without waiting on a clock; null members restore the
// library's own calls.
struct TimerInterruptCalls {
    int (*install)(void (*callback)(), long period) = nullptr;
    void (*remove)(void (*callback)()) = nullptr;
};
void setTimerInterruptCalls(TimerInterruptCalls calls);
