/*
 * Tests drawBall and drawObject. A 16 x 16 sheet is drawn onto a black 64 x 64 target, and single
 * pixels are read back. The drawing lands at the object's position minus the camera, truncated
 * toward zero. The sheet's green left column shows the exact starting column. Dead objects leave
 * the whole target black.
 */
#include "support/game/anim_list.h"
#include "support/game/play_fixture.h"

#include "play/object_drawing.h"

#include <allegro.h>

namespace {

// The ball's sheet: one 16 x 16 cell, red with a green left column, so the
// column a drawing starts at can be told from its neighbours.
class Drawing : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        fillRunningList(list, 1);
        sheet = create_bitmap(16, 16);
        clear_to_color(sheet, red());
        vline(sheet, 0, 0, 15, green());
        // The target starts black, so any pixel the drawing did not reach reads black.
        target = create_bitmap(64, 64);
        clear_to_color(target, black());
    }

    void TearDown() override
    {
        destroy_bitmap(sheet);
        destroy_bitmap(target);
        PlayTest::TearDown();
    }

    static int red() { return makecol(255, 0, 0); }
    static int green() { return makecol(0, 255, 0); }
    static int black() { return makecol(0, 0, 0); }

    void placeDrawnBall(float x, float y)
    {
        placeBall(x, y);
        // The animation draws from this sheet onto this target.
        setAnim(currentPlay.ball.anim, &list, sheet, target, 16, 16);
        currentPlay.ball.anim.playAnim(0);
    }

    AnimationList list;
    BITMAP* sheet = nullptr;
    BITMAP* target = nullptr;
};

// 10.7 - 3 = 7.7 and 20.2 - 5 = 15.2 truncate to (7, 15).
TEST_F(Drawing, BallIsDrawnAtItsPositionLessTheCamera)
{
    currentPlay.camX = 3;
    currentPlay.camY = 5;
    placeDrawnBall(10.7f, 20.2f);
    drawBall(currentPlay.ball, currentPlay.camX, currentPlay.camY);
    // Column 6 lies just left of the drawing and row 14 just above it. The drawing covers 7 to 22
    // across and 15 to 30 down, so (22, 30) is its last pixel.
    EXPECT_EQ(getpixel(target, 6, 15), black());
    EXPECT_EQ(getpixel(target, 7, 15), green());
    EXPECT_EQ(getpixel(target, 8, 15), red());
    EXPECT_EQ(getpixel(target, 8, 14), black());
    EXPECT_EQ(getpixel(target, 22, 30), red());
    EXPECT_EQ(getpixel(target, 23, 30), black());
}

// 2.5 - 3 = -0.5 truncates toward zero, to column 0, not -1.
TEST_F(Drawing, PositionsTruncateTowardZero)
{
    currentPlay.camX = 3;
    placeDrawnBall(2.5f, 0);
    drawBall(currentPlay.ball, currentPlay.camX, currentPlay.camY);
    EXPECT_EQ(getpixel(target, 0, 0), green());
    // Starting at column 0, the drawing covers 0 to 15, so column 16 stays black.
    EXPECT_EQ(getpixel(target, 15, 0), red());
    EXPECT_EQ(getpixel(target, 16, 0), black());
}

TEST_F(Drawing, DeadObjectIsNotDrawn)
{
    placeDrawnBall(10, 10);
    currentPlay.ball.alive = false;
    drawBall(currentPlay.ball, currentPlay.camX, currentPlay.camY);
    Enemy enemy;
    // The enemy copies the ball's animation, so drawObject would draw from the same sheet onto the
    // same target.
    enemy.anim = currentPlay.ball.anim;
    enemy.alive = false;
    drawObject(enemy, currentPlay.camX, currentPlay.camY);
    // ASSERT stops at the first drawn pixel instead of reporting up to 4096 failures.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(getpixel(target, x, y), black()) << x << "," << y;
}

} // namespace
