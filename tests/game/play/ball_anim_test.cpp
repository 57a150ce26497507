/*
 * Tests how the ball's animation sequence and row are chosen from its motion, using an animation
 * list attached to the ball. One table drives chooseBallAnim directly from set flags and speeds.
 * The other tests step the ball through the play fixture to check three things: the choice is off
 * when animation is disabled, landing starts sequence 2, and the virtual chooseAnim reaches the
 * ball's own choice.
 */
#include "support/game/anim_list.h"
#include "support/game/play_fixture.h"

namespace {

class BallAnim : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        fillRunningList(list, 5);
    }

    void placeAnimatedBall(float x, float y)
    {
        placeBall(x, y);
        setAnim(currentPlay.ball.anim, &list, nullptr, nullptr, 16, 16);
        currentPlay.ball.anim.playAnim(0);
    }

    AnimationList list;
};

TEST_F(BallAnim, ChoiceFollowsHowTheBallMoves)
{
    // Read from the table: an |vx| of 2 gives rolling (1), and moving left gives row 16. Straight
    // up or down, a speed of 3 gives 3 and 8 gives 4, while below 3 drops back to 0. A jump at
    // |vx| 2 takes rolling, but a fall at vx 2 goes by its fall speed.
    struct Case {
        const char* what;
        bool jumping, falling;
        float vx, jumpSpeed, fallSpeed;
        // showing is the sequence playing before the choice, so the cases check what is kept:
        // landing (2) plays on at slow speed, and rolling (1) drops below full speed.
        int32_t showing, sequence, row;
    } cases[] = {
        {"resting", false, false, 0, 0, 0, 0, 0, 0},
        {"rolling right slowly", false, false, 1.9f, 0, 0, 0, 0, 0},
        {"rolling right at full speed", false, false, 2, 0, 0, 0, 1, 0},
        {"rolling left at full speed", false, false, -2, 0, 0, 0, 1, 16},
        {"rolling left slowly faces left", false, false, -0.5f, 0, 0, 0, 0, 16},
        {"landing plays out", false, false, 1, 0, 0, 2, 2, 0},
        {"rolling sequence stops below full speed", false, false, 1.9f, 0, 0, 1, 0, 0},
        {"jumping at full speed", true, false, -2, 8, 0, 0, 1, 16},
        {"jumping straight up fast", true, false, 0, 8, 0, 0, 4, 0},
        {"jumping straight up", true, false, 0, 3, 0, 0, 3, 0},
        {"jumping straight up slowly", true, false, 0, 2.9f, 0, 3, 0, 0},
        {"jumping while rolling slowly keeps the sequence", true, false, 1, 8, 0, 3, 3, 0},
        {"falling fast", false, true, 0, 0, 8, 0, 4, 0},
        {"falling", false, true, 1.5f, 0, 3, 0, 3, 0},
        {"falling slowly", false, true, 0, 0, 2.9f, 4, 0, 0},
        {"falling at full speed goes by the fall", false, true, 2, 0, 0.4f, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a newly placed ball, so one case's animation does not carry into
        // the next.
        placeAnimatedBall(100, 100);
        currentPlay.ball.anim.playAnim(c.showing);
        currentPlay.ball.jumping = c.jumping;
        currentPlay.ball.falling = c.falling;
        currentPlay.ball.vx = c.vx;
        currentPlay.ball.jumpSpeed = c.jumpSpeed;
        currentPlay.ball.fallSpeed = c.fallSpeed;
        chooseBallAnim(currentPlay.ball);
        EXPECT_EQ(currentPlay.ball.anim.sequence, c.sequence);
        EXPECT_EQ(currentPlay.ball.anim.row, c.row);
    }
}

TEST_F(BallAnim, WithoutAnimationTheBallShowsItsStillFrameFacingRight)
{
    animateBall = false;
    setTiles(floorRow(10));
    // Moving left at full speed would pick sequence 1 and row 16 if animated. With animateBall
    // off, both stay 0 while the ball still moves left.
    placeAnimatedBall(200, kRestingOnRow10);
    currentPlay.ball.vx = -2;
    for (int i = 0; i < 5; ++i) {
        steerAndStep(-1);
        EXPECT_EQ(currentPlay.ball.anim.sequence, 0);
        EXPECT_EQ(currentPlay.ball.anim.row, 0);
    }
    EXPECT_LT(currentPlay.ball.x, 200.0f);
}

// The choice runs before the motion: the landing step starts the landing
// sequence, and the following steps on the ground let it play.
TEST_F(BallAnim, LandingStartsTheLandingSequence)
{
    setTiles(floorRow(10));
    placeAnimatedBall(100, 100);
    steps(16);
    EXPECT_EQ(currentPlay.ball.anim.sequence, 3); // chosen at fall speed 5.6
    stepObject(currentPlay, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.y, kRestingOnRow10);
    EXPECT_EQ(currentPlay.ball.anim.sequence, 2);
    // Three more steps on the ground keep sequence 2, as in the table's "landing plays out" case.
    steps(3);
    EXPECT_EQ(currentPlay.ball.anim.sequence, 2);
}

TEST_F(BallAnim, VirtualSlotsReachTheBallsOwnChoice)
{
    placeAnimatedBall(100, 100);
    currentPlay.ball.vx = 2;
    // Called through a GameObject reference, chooseAnim must reach the ball's own choice: vx 2
    // gives rolling sequence 1.
    GameObject& object = currentPlay.ball;
    object.chooseAnim();
    EXPECT_EQ(currentPlay.ball.anim.sequence, 1);
}

} // namespace
