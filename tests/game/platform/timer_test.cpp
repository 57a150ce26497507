/*
 * Tests the game timer on a headless platform that records interrupt installs and removals instead
 * of running a clock. A second start keeps the first rate. Stopping drops pending ticks and
 * happens only once. Ticks added on one thread and taken on another all arrive.
 */
#include "platform/timer.h"
#include "support/game/game_state_test.h"
#include "support/platform/headless_platform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class TimerTest : public GameStateTest<> {
protected:
    void TearDown() override { stopTimer(); }

    // Records what the timer asks of the library instead of installing a
    // real interrupt, so rates can be checked without a clock.
    HeadlessPlatform headless;
};

} // namespace

TEST_F(TimerTest, StartingWhileRunningKeepsTheRate)
{
    startTimer(60);
    startTimer(15);
    EXPECT_EQ(headless.interruptPeriods, std::vector<long>{19886}); // 1193181 / 60
    EXPECT_TRUE(timerRunning);

    stopTimer();
    startTimer(15);
    // 79545 is 1193181 / 15 rounded down, so the period is that number divided by the rate.
    EXPECT_EQ(headless.interruptPeriods, (std::vector<long>{19886, 79545}));
}

TEST_F(TimerTest, StoppingDropsPendingTicksAndStoppingTwiceDoesNothing)
{
    startTimer(60);
    timerTick();
    timerTick();
    EXPECT_EQ(tickCounter, 2);
    stopTimer();
    EXPECT_EQ(tickCounter, 0);
    EXPECT_FALSE(takeTick());
    stopTimer();
    EXPECT_EQ(headless.interruptsRemoved, 1);
}

TEST_F(TimerTest, NoTickIsLostBetweenTheTimerThreadAndTheGame)
{
    constexpr int kTicks = 200000;
    std::atomic<bool> done{false};
    std::thread timerThread([&done] {
        for (int i = 0; i < kTicks; ++i)
            timerTick();
        done = true;
    });
    int taken = 0;
    for (;;) {
        if (takeTick())
            ++taken;
        else if (done && tickCounter == 0)
            break;
    }
    timerThread.join();
    EXPECT_EQ(taken, kTicks);
    EXPECT_EQ(tickCounter, 0);
}
