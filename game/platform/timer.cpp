#include "timer.h"

#include <allegro.h>

std::atomic<int32_t> tickCounter{0};
bool timerRunning = false;

void timerTick() { tickCounter.fetch_add(1); }

namespace {

void timerInterrupt() { timerTick(); }

TimerInterruptCalls& interruptCalls()
{
    static TimerInterruptCalls calls;
    return calls;
}

} // namespace

void setTimerInterruptCalls(TimerInterruptCalls calls) { interruptCalls() = calls; }

void startTimer(int ticksPerSecond)
{
    if (timerRunning)
        return;
    const long period = BPS_TO_TIMER(ticksPerSecond);
    if (interruptCalls().install)
        interruptCalls().install(timerInterrupt, period);
    else
        install_int_ex(timerInterrupt, period);
    timerRunning = true;
}

void stopTimer()
{
    if (!timerRunning)
        return;
    if (interruptCalls().remove)
        interruptCalls().remove(timerInterrupt);
    else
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
