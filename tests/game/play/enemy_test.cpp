#include "support/game/play_fixture.h"

namespace {

class EnemyMotion : public PlayTest {};

// Thinking comes last in a step, after friction: the enemy gains 0.8 in the
// step it starts and moves from the next one on (0.7 + 0.8 = 1.5 moves one
// pixel), then loses 0.1 and gains it back every step at full speed.
TEST_F(EnemyMotion, WalksInItsDirection)
{
    setTiles(floorRow(10));
    Enemy e = walker(1);
    const float expectedX[] = {100, 100, 101, 103, 105};
    const float expectedVx[] = {0.8f, 1.5f, 2.0f, 2.0f, 2.0f};
    for (int i = 0; i < 5; ++i) {
        stepObject(currentPlay, e);
        EXPECT_EQ(e.x, expectedX[i]);
        EXPECT_EQ(e.vx, expectedVx[i]);
    }
    EXPECT_EQ(e.y, kRestingOnRow10);
}

TEST_F(EnemyMotion, StandsStillWithoutADirection)
{
    setTiles(floorRow(10));
    for (int32_t direction : {0, 2, -2}) {
        Enemy e = walker(direction);
        steps(5, e);
        EXPECT_EQ(e.vx, 0.0f);
        EXPECT_EQ(e.x, 100.0f);
    }
}

TEST_F(EnemyMotion, JumperJumpsWheneverItStands)
{
    setTiles(floorRow(10));
    Enemy e = walker(0, 1, 6);
    stepObject(currentPlay, e);
    EXPECT_TRUE(e.jumping);
    EXPECT_FALSE(e.onGround);
    EXPECT_EQ(e.jumpSpeed, 6.0f);

    stepObject(currentPlay, e); // 6 - 0.4 = 5.6 rises 5
    EXPECT_EQ(e.y, kRestingOnRow10 - 5);

    // It comes down on the floor and, in the step it lands, jumps again.
    for (int i = 0; i < 100 && e.y != kRestingOnRow10; ++i)
        stepObject(currentPlay, e);
    EXPECT_EQ(e.y, kRestingOnRow10);
    EXPECT_TRUE(e.jumping);
    EXPECT_EQ(e.jumpSpeed, 6.0f);

    Enemy walkerOnly = walker(0, 2, 6);
    steps(3, walkerOnly);
    EXPECT_FALSE(walkerOnly.jumping);
}

// The plain object has no behaviour of its own in the think slot.
TEST_F(EnemyMotion, OnlyEnemiesThink)
{
    setTiles(floorRow(10));
    Enemy e = walker(1);
    GameObject plain;
    placeWalker(plain, 1);
    stepObject(currentPlay, plain);
    EXPECT_EQ(plain.vx, 0.0f);

    GameObject& asObject = e;
    asObject.think(currentPlay);
    EXPECT_EQ(e.vx, 0.8f);
}

} // namespace
