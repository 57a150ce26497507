/*
 * Checks the frame-rate counter against a headless clock. startFps clears it and each updateFps
 * counts a frame. The first update a full second or more after the start sets the rate and begins
 * a new count.
 */
#include "platform/fps.h"
#include "platform/ticks.h"
#include "support/game/game_state_test.h"
#include "support/platform/headless_platform.h"

#include <gtest/gtest.h>

namespace {

class FpsTest : public GameStateTest<> {
protected:
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            updateFps();
    }

    HeadlessPlatform headless;
    uint32_t& now = headless.now;
};

} // namespace

TEST_F(FpsTest, MeasuresFramesOverEachSecondWithoutCountingTheClosingFrame)
{
    now = 70000;
    startFps();
    EXPECT_EQ(fpsCounter.fps, 0.0f);
    frames(30);
    now = 70999;
    frames(1);
    EXPECT_EQ(fpsCounter.fps, 0.0f);
    EXPECT_EQ(fpsCounter.frames, 31);

    now = 71000;
    frames(1);
    // At 71000 a full 1000 ms has passed, so the 31 frames before this one give 31 per second. The
    // closing frame counts in neither interval.
    EXPECT_FLOAT_EQ(fpsCounter.fps, 31.0f);
    EXPECT_EQ(fpsCounter.frames, 0);
    EXPECT_EQ(fpsCounter.startTick, 71000u);

    frames(45);
    now = 72500;
    frames(1);
    // 45 frames over the 1500 ms since 71000 give 30 per second.
    EXPECT_FLOAT_EQ(fpsCounter.fps, 30.0f);
}

TEST_F(FpsTest, KeepsMeasuringAcrossTheTickCountWrap)
{
    now = 0xFFFFFE00u;
    startFps();
    frames(20);
    now = 0x00000200u; // 1.024 s later
    frames(1);
    EXPECT_FLOAT_EQ(fpsCounter.fps, float(20 / 1.024));
}

TEST_F(FpsTest, StartingAgainForgetsTheLastRate)
{
    startFps();
    frames(10);
    now += 1000;
    frames(1);
    ASSERT_GT(fpsCounter.fps, 0.0f);
    startFps();
    EXPECT_EQ(fpsCounter.fps, 0.0f);
    EXPECT_EQ(fpsCounter.frames, 0);
}
