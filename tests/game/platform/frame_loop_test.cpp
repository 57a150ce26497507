#include "platform/frame_loop.h"
#include "platform/input_state.h"
#include "platform/quit_request.h"
#include "platform/timer.h"
#include "video_state.h"

#include <csignal>
#include <vector>

namespace {

class FrameLoopTest : public VideoState {
protected:
    void TearDown() override
    {
        tickCounter = 0;
        VideoState::TearDown();
    }
};

} // namespace

TEST_F(FrameLoopTest, RunsOneStepPerPendingTickThenOneFrame)
{
    useBuild("LD16");
    // Ticks that arrive while each frame is shown: 2, none, then 4.
    const std::vector<int> arriving{2, 0, 4};
    std::vector<int> stepsAtFrame;
    int steps = 0, draws = 0;
    headless.afterFrame = [&] {
        stepsAtFrame.push_back(steps);
        if (stepsAtFrame.size() <= arriving.size())
            tickCounter += arriving[stepsAtFrame.size() - 1];
    };
    tickCounter = 3;
    runFrameLoop(
        [&] {
            ++steps;
            return steps == 7; // the second of the last four steps decides to leave
        },
        [&] { ++draws; });

    EXPECT_EQ(stepsAtFrame, (std::vector<int>{3, 5, 5}));
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(steps, 7);
    EXPECT_EQ(headless.polls, 7); // a fresh snapshot for every step
    EXPECT_EQ(tickCounter, 3);    // the deciding step's tick and the rest stay for the next loop
}

// SIGTERM raised into a screen that never ends by itself: the screen is left
// between two steps, once, and the shutdown's own screens run on.
TEST_F(FrameLoopTest, ASignalLeavesTheRunningScreenOnce)
{
    useBuild("LD16");
    int steps = 0;
    headless.ticksPerFrame = 2;
    tickCounter = 1;
    installQuitSignals();
    std::raise(SIGTERM);
    ASSERT_TRUE(quitSignalled());

    EXPECT_THROW(runFrameLoop([&] { return ++steps == 1000; }, [] {}), QuitRequested);
    EXPECT_EQ(steps, 0);
    EXPECT_NO_THROW(runFrameLoop([&] { return ++steps == 3; }, [] {}));
}
