#include "screens/ending_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>

namespace {

constexpr EndingPictureSizes kSizes{40, 30, 60, 100};

// Steps the scene until `reached` holds and returns how many steps that took;
// -1 when it never did.
int stepsUntil(EndingScene& scene, const std::function<bool(const EndingScene&)>& reached, int limit = 10000)
{
    for (int steps = 1; steps <= limit; ++steps) {
        stepEndingScene(scene, false);
        if (reached(scene))
            return steps;
    }
    return -1;
}

int stepsUntilPhase(EndingScene& scene, int phase)
{
    return stepsUntil(scene, [phase](const EndingScene& s) { return s.phase == phase; });
}

} // namespace

TEST(EndingScene, OpensWithTheSunAndCliffJustOffScreenAndTheCreditsBelow)
{
    const EndingScene s = startEndingScene(kSizes);
    EXPECT_EQ(s.phase, ENDING_STILL);
    EXPECT_EQ(s.stepCounter, 0);
    EXPECT_EQ(s.sunX, -40.0f);
    EXPECT_EQ(s.sunY, 146.0f); // resting on the horizon at 176
    EXPECT_EQ(s.waveX, -98.0f);
    EXPECT_EQ(s.cliffX, 320.0f);
    EXPECT_EQ(s.cliffY, 140.0f);
    EXPECT_EQ(s.creditsY, 240.0f);
    EXPECT_FALSE(s.creditsMoving);
    EXPECT_EQ(s.overlay, OVERLAY_NONE);
    EXPECT_EQ(s.overlayAlpha, 0.0f);
    EXPECT_FALSE(s.done);
}

TEST(EndingScene, RunsThroughItsTimeline)
{
    EndingScene s = startEndingScene(kSizes);

    // Four seconds of stillness.
    EXPECT_EQ(stepsUntilPhase(s, ENDING_SUN_DRIFT), 240);
    EXPECT_EQ(s.stepCounter, 0);
    EXPECT_EQ(s.sunX, -40.0f);
    EXPECT_EQ(s.creditsY, 240.0f);

    // The sun's left edge drifts from -40 to -10 at 0.15 a step, the wave with it.
    const int drift = stepsUntilPhase(s, ENDING_CLIFF_SLIDE);
    EXPECT_NEAR(drift, 200, 1);
    EXPECT_GE(s.sunX, -10.0f);
    EXPECT_NEAR(s.waveX - s.sunX, -98.0f + 40.0f, 0.01);
    EXPECT_TRUE(s.creditsMoving);
    EXPECT_NEAR(s.creditsY, 239.85f, 0.001); // the credits move from the step that starts them

    // The cliff slides in at 0.3 a step and rests with its right edge on the screen's;
    // from then on the sun stays where it is.
    const float sunBefore = s.sunX;
    EXPECT_NEAR(stepsUntilPhase(s, ENDING_IDLE), 200, 1);
    EXPECT_EQ(s.cliffX, 260.0f);
    EXPECT_NEAR(s.sunX - sunBefore, 200 * 0.15f, 0.2);
    const float sunAtRest = s.sunX;

    // The credits reach the middle of the screen 800 steps after they started.
    const int creditsToMiddle = 1 + 200 + stepsUntilPhase(s, ENDING_DARKENING);
    EXPECT_NEAR(creditsToMiddle, 800, 1);
    EXPECT_EQ(s.overlay, OVERLAY_DARKENING);
    EXPECT_EQ(s.sunX, sunAtRest);

    // Full darkness after about 1275 steps more, and alpha never passes 255.
    float highestAlpha = 0;
    const int darkening = stepsUntil(s, [&highestAlpha](const EndingScene& e) {
        highestAlpha = std::max(highestAlpha, e.overlayAlpha);
        return e.phase == ENDING_IDLE;
    });
    EXPECT_NEAR(darkening, 1275, 2);
    EXPECT_EQ(s.overlayAlpha, 255.0f);
    EXPECT_LE(highestAlpha, 255.0f);

    // The closing line once the credits have left the top, about 3094 steps after they started.
    const int toTop = stepsUntilPhase(s, ENDING_CLOSING_LINE);
    EXPECT_NEAR(creditsToMiddle + darkening + toTop, 3094, 2);
    EXPECT_EQ(s.overlay, OVERLAY_CLOSING_LINE);
    EXPECT_EQ(s.overlayAlpha, 255.0f);
    EXPECT_LT(s.creditsY, -224.0f);
    EXPECT_EQ(s.stepCounter, 0);

    // It stays six seconds.
    EXPECT_EQ(stepsUntil(s, [](const EndingScene& e) { return e.done; }), 360);
    EXPECT_EQ(s.phase, ENDING_CLOSING_LINE);
    EXPECT_EQ(s.overlayAlpha, 255.0f);
}

TEST(EndingScene, DarkeningStopsACliffStillSlidingWhereItIs)
{
    // 300 pixels of cliff need 1000 steps to slide in; the darkening starts after 800.
    EndingScene s = startEndingScene({40, 30, 300, 100});
    stepsUntilPhase(s, ENDING_CLIFF_SLIDE);
    stepsUntilPhase(s, ENDING_DARKENING);
    const float cliffThen = s.cliffX;
    EXPECT_GT(cliffThen, 20.0f);
    stepsUntil(s, [](const EndingScene& e) { return e.overlay == OVERLAY_CLOSING_LINE; });
    EXPECT_EQ(s.cliffX, cliffThen);
}

TEST(EndingScene, EscEndsItInEveryPhase)
{
    for (int phase :
         {ENDING_STILL, ENDING_SUN_DRIFT, ENDING_CLIFF_SLIDE, ENDING_IDLE, ENDING_DARKENING, ENDING_CLOSING_LINE}) {
        EndingScene s = startEndingScene(kSizes);
        if (phase != ENDING_STILL) {
            ASSERT_GT(stepsUntilPhase(s, phase), 0) << phase;
        }
        stepEndingScene(s, true);
        EXPECT_TRUE(s.done) << phase;
    }
}

TEST(EndingScene, MissingPicturesLeaveNothingToWaitFor)
{
    EndingScene s = startEndingScene({});
    EXPECT_EQ(s.sunX, 0.0f);
    EXPECT_EQ(s.sunY, 176.0f);
    EXPECT_EQ(s.cliffY, 240.0f);
    // No sun to drift in: the credits start with the first step after the stillness.
    EXPECT_EQ(stepsUntilPhase(s, ENDING_CLIFF_SLIDE), 241);
    EXPECT_TRUE(s.creditsMoving);
    // No cliff to slide in either.
    EXPECT_EQ(stepsUntilPhase(s, ENDING_IDLE), 1);
    EXPECT_EQ(s.cliffX, 320.0f);
    EXPECT_GT(stepsUntil(s, [](const EndingScene& e) { return e.done; }), 0);
}
