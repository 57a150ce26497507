/*
 * Counts timer ticks in an atomic counter that the platform's tick interrupt increments and game
 * loops consume one at a time through takeTick. startTimer and stopTimer check timerRunning, so a
 * repeated call does nothing.
 */
#include "timer.h"

#include "platform/platform.h"

#include <allegro.h>

std::atomic<int32_t> tickCounter{0};
bool timerRunning = false;

void timerTick() { tickCounter.fetch_add(1); }

namespace {

void timerInterrupt() { timerTick(); }

} // namespace

void startTimer(int ticksPerSecond)
{
    if (timerRunning)
        return;
    const long period = BPS_TO_TIMER(ticksPerSecond);
    platform().installTickInterrupt(timerInterrupt, period);
    timerRunning = true;
}

void stopTimer()
{
    if (!timerRunning)
        return;
    platform().removeTickInterrupt(timerInterrupt);
    // Resetting drops any ticks still pending, so a restarted timer does not replay them as logic
    // steps.
    tickCounter = 0;
    timerRunning = false;
}

bool takeTick()
{
    int32_t pending = tickCounter.load();
    while (pending > 0) {
        // On failure compare_exchange_weak reloads pending, so the loop retries with the fresh
        // count and gives up once it has reached zero.
        if (tickCounter.compare_exchange_weak(pending, pending - 1))
            return true;
    }
    return false;
}
