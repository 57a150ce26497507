// Golden positions worked out by hand from the motion rules: gravity 0.4 a
// step summed in 32-bit float, pixel counts truncated, friction 0.1, and the
// ball's boxes against 16 x 16 tiles (touching edges count as contact).
#include "support/game/play_fixture.h"

#include "play/float_to_int.h"
#include "play/tile_probe.h"

#include <cmath>

namespace {

using Motion = PlayTest;

// Falling step k moves trunc(k * 0.4) pixels: the float sums 0.4, 0.8, 1.2,
// 1.6 come out at or just above the decimal values, and the fifth is exactly 2.
TEST_F(Motion, FreeFallStartsSlowlyAndBuildsUp)
{
    placeBall(100, 0);
    stepObject(currentPlay, currentPlay.ball);
    EXPECT_TRUE(currentPlay.ball.falling);
    EXPECT_FALSE(currentPlay.ball.onGround);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 0.0f);
    EXPECT_EQ(currentPlay.ball.y, 0.0f);

    const float expectedY[] = {0, 0, 1, 2, 4, 6, 8, 11, 14, 18, 22, 26};
    for (float y : expectedY) {
        stepObject(currentPlay, currentPlay.ball);
        EXPECT_EQ(currentPlay.ball.y, y);
    }
    EXPECT_EQ(currentPlay.ball.x, 100.0f);
}

// The float sum of seventy 0.4s falls just short of 28 (27.99998), so the
// cap of 28 is reached in the 71st falling step, and kept from then on.
TEST_F(Motion, FallSpeedStopsAtTheBallsMaximum)
{
    placeBall(100, 0);
    stepObject(currentPlay, currentPlay.ball);
    steps(69);
    float before = currentPlay.ball.y;
    stepObject(currentPlay, currentPlay.ball);
    EXPECT_LT(currentPlay.ball.fallSpeed, 28.0f);
    EXPECT_EQ(currentPlay.ball.y - before, 27.0f);
    for (int i = 0; i < 3; ++i) {
        before = currentPlay.ball.y;
        stepObject(currentPlay, currentPlay.ball);
        EXPECT_EQ(currentPlay.ball.fallSpeed, 28.0f);
        EXPECT_EQ(currentPlay.ball.y - before, 28.0f);
    }
}

// Dropped from y 100 onto a floor at y 160: fifteen falling steps bring it
// to 142 and the sixteenth stops it after 3 of its 6 pixels, at 145, where
// the ground strip first touches the floor's top line.
TEST_F(Motion, LandsOnATileTop)
{
    setTiles(floorRow(10));
    placeBall(100, 100);
    steps(16);
    EXPECT_TRUE(currentPlay.ball.falling);
    EXPECT_EQ(currentPlay.ball.y, 142.0f);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, kRestingOnRow10);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_TRUE(currentPlay.ball.onGround);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 0.0f);

    steps(5);
    EXPECT_EQ(currentPlay.ball.y, kRestingOnRow10);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_TRUE(currentPlay.ball.onGround);
}

// A ball pressed against a column of tiles (its body's left edge on the
// column's right edge) meets the top of the third tile at y 113, while its
// body still overlaps the second tile's body: the landing puts it back a
// pixel, to 112.
TEST_F(Motion, LandingInsideATileIsLiftedOut)
{
    setTiles({{5, 6}, {5, 7}, {5, 8}});
    placeBall(96, 100);
    steps(9);
    EXPECT_EQ(currentPlay.ball.y, 111.0f);
    EXPECT_TRUE(currentPlay.ball.falling);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, 112.0f);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_TRUE(currentPlay.ball.onGround);
}

TEST_F(Motion, FallsThroughTilesThatAreNotSolid)
{
    std::vector<Cell> cells = floorRow(10);
    for (Cell& c : cells)
        c.solid = false;
    setTiles(cells);
    placeBall(100, 100);
    steps(17);
    EXPECT_TRUE(currentPlay.ball.falling);
    EXPECT_EQ(currentPlay.ball.y, 148.0f);
}

// Held: vx 0.8 (no pixel), 1.5 (one), then 2.0 (two a step); friction leaves
// 0.7, 1.4, 1.9. Let go from 1.9, nine steps still move a pixel; the tenth
// starts at 0.99999976 (ten float subtractions of 0.1) and moves none, and
// the 19th leaves the ball still. Both directions mirror each other.
TEST_F(Motion, RollsUpToTwoPixelsAStepAndSlowsToAStop)
{
    for (int32_t direction : {1, -1}) {
        SCOPED_TRACE(direction);
        setTiles(floorRow(10));
        placeBall(150, kRestingOnRow10);

        const float heldX[] = {0, 1, 3, 5, 7};
        for (float dx : heldX) {
            steerAndStep(direction);
            EXPECT_EQ(currentPlay.ball.x, 150 + direction * dx);
        }
        EXPECT_EQ(currentPlay.ball.vx, direction * 1.9f);

        for (int i = 1; i <= 19; ++i) {
            stepObject(currentPlay, currentPlay.ball);
            EXPECT_EQ(currentPlay.ball.x, 150 + direction * (7 + std::min(i, 9)));
            if (i < 19) {
                EXPECT_NE(currentPlay.ball.vx, 0.0f);
            }
        }
        EXPECT_EQ(currentPlay.ball.vx, 0.0f);
        EXPECT_EQ(currentPlay.ball.y, kRestingOnRow10);
        EXPECT_TRUE(currentPlay.ball.onGround);
    }
}

TEST_F(Motion, SpeedBelowOnePixelMovesNothingWhileFrictionTakesItToZero)
{
    setTiles(floorRow(10));
    placeBall(100, kRestingOnRow10);
    currentPlay.ball.vx = 0.9f;
    steps(8);
    EXPECT_EQ(currentPlay.ball.x, 100.0f);
    EXPECT_GT(currentPlay.ball.vx, 0.0f);
    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.vx, 0.0f);
    EXPECT_EQ(currentPlay.ball.x, 100.0f);
}

// A wall tile at column 10 (x 160) standing on the floor. The ball's body
// spans x..x+15, so x 145 would touch it: the ball stops at 144, one pixel
// short, and its speed is gone.
TEST_F(Motion, WallStopsTheBallPixelByPixel)
{
    std::vector<Cell> cells = floorRow(10);
    cells.push_back({10, 9});
    setTiles(cells);
    placeBall(140, kRestingOnRow10);
    currentPlay.ball.vx = 2.0f;

    const float expectedX[] = {142, 144, 144};
    for (float x : expectedX) {
        steerAndStep(1);
        EXPECT_EQ(currentPlay.ball.x, x);
    }
    EXPECT_EQ(currentPlay.ball.vx, 0.0f);

    // Pushing on gets no further.
    for (int i = 0; i < 5; ++i)
        steerAndStep(1);
    EXPECT_EQ(currentPlay.ball.x, 144.0f);
}

// The edges block at x -8 and beyond 20 * 16 - 8 = 312.
TEST_F(Motion, MapEdgesBlockLikeWalls)
{
    setTiles(floorRow(10));
    placeBall(-3, kRestingOnRow10);
    currentPlay.ball.vx = -2.0f;
    const float leftX[] = {-5, -7, -7};
    for (float x : leftX) {
        steerAndStep(-1);
        EXPECT_EQ(currentPlay.ball.x, x);
    }
    EXPECT_EQ(currentPlay.ball.vx, 0.0f);

    placeBall(308, kRestingOnRow10);
    currentPlay.ball.vx = 2.0f;
    const float rightX[] = {310, 312, 312};
    for (float x : rightX) {
        steerAndStep(1);
        EXPECT_EQ(currentPlay.ball.x, x);
    }
    EXPECT_EQ(currentPlay.ball.vx, 0.0f);
}

// Pixels are counted toward zero; a position beyond the int range (a
// teleport target far outside the map) is held at its end, not undefined.
TEST(FloatToInt, TruncatesTowardZeroAndHoldsTheRange)
{
    EXPECT_EQ(truncateToInt(2.9f), 2);
    EXPECT_EQ(truncateToInt(-2.9f), -2);
    EXPECT_EQ(truncateToInt(-0.5f), 0);
    EXPECT_EQ(truncateToInt(2147483520.0f), 2147483520);
    EXPECT_EQ(truncateToInt(3e9f), INT32_MAX);
    EXPECT_EQ(truncateToInt(-3e9f), INT32_MIN);
    EXPECT_EQ(truncateToInt(-2147483648.0f), INT32_MIN);
    EXPECT_EQ(truncateToInt(INFINITY), INT32_MAX);
    EXPECT_EQ(truncateToInt(NAN), 0);
}

TEST_F(Motion, EdgeProbeTable)
{
    struct Case {
        float x;
        bool blocked;
    } cases[] = {{-8.0f, true},  {-7.5f, false}, {0.0f, false}, {312.0f, false},
                 {312.5f, true}, {-1e9f, true},  {1e12f, true}};
    placeBall(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        currentPlay.ball.x = c.x;
        EXPECT_EQ(hitsTileBody(currentPlay, currentPlay.ball, ObjectBox::body), c.blocked);
        EXPECT_EQ(hitsTileTop(currentPlay, currentPlay.ball, ObjectBox::ground), c.blocked);
    }
}

// 8 - 0.4 = 7.6 rises 7 pixels; the rise then goes 7 6 6 5 5 5 4 4 3 3 3 2 2
// 1 1 1 0 0 (65 in all). The 20th step takes the speed just below 0 and ends
// the jump; the next step's ground test starts the fall from speed 0.
TEST_F(Motion, JumpRisesAndTurnsIntoAFall)
{
    placeBall(100, 100);
    currentPlay.ball.jumping = true;
    currentPlay.ball.jumpSpeed = 8.0f;
    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, 93.0f);
    EXPECT_EQ(currentPlay.ball.jumpSpeed, 7.6f);

    steps(18);
    EXPECT_EQ(currentPlay.ball.y, 35.0f);
    EXPECT_TRUE(currentPlay.ball.jumping);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_FALSE(currentPlay.ball.jumping);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_EQ(currentPlay.ball.y, 35.0f);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_TRUE(currentPlay.ball.falling);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 0.0f);
    EXPECT_EQ(currentPlay.ball.y, 35.0f);
}

// A tile at row 4 has its body at y 65..80. Rising 7, 7, then 6 pixels, the
// ball's top reaches 80 in the third step, is put back to 81 and drops from
// speed 1.0, so the next step already moves one pixel (1.4).
TEST_F(Motion, CeilingEndsTheJump)
{
    setTiles({{6, 4}});
    placeBall(100, 100);
    currentPlay.ball.jumping = true;
    currentPlay.ball.jumpSpeed = 8.0f;
    steps(2);
    EXPECT_EQ(currentPlay.ball.y, 86.0f);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, 81.0f);
    EXPECT_FALSE(currentPlay.ball.jumping);
    EXPECT_EQ(currentPlay.ball.jumpSpeed, 0.0f);
    EXPECT_TRUE(currentPlay.ball.falling);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 1.0f);

    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, 82.0f);
}

TEST_F(Motion, DeadObjectIsNotStepped)
{
    placeBall(100, 100);
    currentPlay.ball.falling = true;
    currentPlay.ball.fallSpeed = 5;
    currentPlay.ball.vx = 2;
    currentPlay.ball.alive = false;
    steps(10);
    EXPECT_EQ(currentPlay.ball.x, 100.0f);
    EXPECT_EQ(currentPlay.ball.y, 100.0f);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 5.0f);
    EXPECT_EQ(currentPlay.ball.vx, 2.0f);
}

} // namespace
