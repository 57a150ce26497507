#include "timer.h"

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
    install_int_ex(timerInterrupt, BPS_TO_TIMER(ticksPerSecond));
    timerRunning = true;
}

void stopTimer()
{
    if (!timerRunning)
        return;
    remove_int(timerInterrupt);
    tickCounter = 0;
    timerRunning = false;
}

bool takeTick()
{
    int32_t pending = tickCounter.load();
    while (pending > 0) {
        if (tickCounter.compare_exchange_weak(pending, pending - 1))
            return true;
    }
    return false;
}
