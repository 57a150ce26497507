/*
 * Exercises what special tiles do to the ball and to enemies: springs, deadly tiles, turn markers,
 * the exit and teleports. The tests reach them through hitsTileTop, stepObject and touchTile on
 * the StateTest stage. Sounds, requested sequences and statistics appear only after actOnReports,
 * which plays and askedFor call themselves. floorAnd lays the 20-tile floor first, so any extra
 * cells it adds become tiles 20 onward, and makeTile then turns those into special kinds.
 */
#include "state_fixture.h"

#include "common/map_format.h"
#include "play/tile_contact.h"
#include "play/tile_probe.h"

namespace {

using pomrel::TILE_DEADLY;
using pomrel::TILE_EXIT;
using pomrel::TILE_SPRING;
using pomrel::TILE_TELEPORT;
using pomrel::TILE_TURN;

class TileContact : public StateTest {
protected:
    // The floor at row 10 (tiles 0 to 19) and these cells after it.
    static void floorAnd(std::vector<Cell> more)
    {
        std::vector<Cell> cells = floorRow(10);
        cells.insert(cells.end(), more.begin(), more.end());
        setTiles(cells);
    }
};

TEST_F(TileContact, OverlappingSpringAndDeadlyTileBothAct)
{
    // Both tiles share cell (6, 10), so one touch meets the spring, with jump speed 9, and the
    // deadly tile together.
    setTiles({{6, 10}, {6, 10}});
    makeTile(0, TILE_SPRING, 9);
    makeTile(1, TILE_DEADLY);
    // Statistics count only while countStats is set.
    countStats = true;
    placeBall(100, kRestingOnRow10);
    currentPlay.ball.onGround = true;

    EXPECT_TRUE(hitsTileTop(currentPlay, currentPlay.ball, ObjectBox::ground));
    EXPECT_TRUE(currentPlay.ball.jumping);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_FALSE(currentPlay.ball.onGround);
    EXPECT_EQ(currentPlay.ball.jumpSpeed, 9.0f);
    EXPECT_FALSE(currentPlay.ball.alive);
    EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
    // Statistics change only once the reports have been acted on.
    actOnReports();
    EXPECT_EQ(stats.ballsLost, 1);
    EXPECT_EQ(stats.deaths[deathsByOther], 1);
    EXPECT_EQ(plays(SND_JUMP), 1);
    EXPECT_EQ(plays(SND_DIE), 1);
}

TEST_F(TileContact, SpringThrowsAWalkingEnemyUpToo)
{
    floorAnd({});
    makeTile(6, TILE_SPRING, 5.5f);
    Enemy e = walker(0);
    stepObject(currentPlay, e);
    EXPECT_TRUE(e.jumping);
    EXPECT_EQ(e.jumpSpeed, 5.5f);
    stepObject(currentPlay, e);
    EXPECT_EQ(e.y, kRestingOnRow10 - 5); // 5.5 - 0.4 = 5.1
}

// Whatever walks into a deadly tile counts as a lost ball while statistics
// count, up to the cap.
TEST_F(TileContact, EnemyWalkingIntoADeadlyTileBursts)
{
    struct Case {
        bool counting;
        int32_t ballsLostBefore;
        int32_t ballsLostAfter;
    };
    // Counting from 0 adds one lost ball, not counting adds none, and at 99999 the count is held
    // at its cap.
    for (const Case& c : {Case{true, 0, 1}, Case{false, 0, 0}, Case{true, 99999, 99999}}) {
        SCOPED_TRACE(testing::Message() << c.counting << " " << c.ballsLostBefore);
        // Particles, sound calls, tiles and statistics are reset for each case, since all three
        // run in one test.
        clearParticles(currentPlay.particles);
        sound.calls.clear();
        // The extra cell (8, 9) sits on the floor and becomes tile 20, the deadly one that the
        // enemy walks into.
        floorAnd({{8, 9}});
        makeTile(20, TILE_DEADLY);
        countStats = c.counting;
        stats = Statistics{};
        stats.ballsLost = c.ballsLostBefore;
        Enemy e = walker(1);
        // At most 30 steps, stopping once the enemy dies, so a missed contact fails the alive
        // check instead of running on.
        for (int i = 0; i < 30 && e.alive; ++i)
            stepObject(currentPlay, e);
        EXPECT_FALSE(e.alive);
        // The burst is 100 grey particles.
        EXPECT_EQ(liveParticles(), 100);
        EXPECT_EQ(currentPlay.particles[0].colour, (Rgb{100, 100, 100}));
        EXPECT_EQ(plays(SND_DIE), 1);
        actOnReports();
        EXPECT_EQ(stats.ballsLost, c.ballsLostAfter);
        EXPECT_EQ(stats.deaths[deathsByOther], c.ballsLostAfter - c.ballsLostBefore);
        // Only the ball's death puts the stage into its dying state.
        EXPECT_EQ(currentPlay.gameState.state, STATE_PLAY);
    }
}

TEST_F(TileContact, EnemyBetweenTwoMarkersTurnsOnceAtEach)
{
    // Markers stand on columns 4 and 12 and become tiles 20 and 21.
    floorAnd({{4, 9}, {12, 9}});
    makeTile(20, TILE_TURN);
    makeTile(21, TILE_TURN);
    Enemy e = walker(1);
    std::vector<int32_t> turnedAt;
    int32_t direction = e.direction;
    for (int i = 0; i < 200; ++i) {
        stepObject(currentPlay, e);
        if (e.direction != direction) {
            turnedAt.push_back(e.lastTurnTile);
            direction = e.direction;
        }
    }
    // The first turn is at tile 21, on column 12, then the turns alternate.
    ASSERT_GE(turnedAt.size(), 3u);
    for (std::size_t i = 0; i < turnedAt.size(); ++i)
        EXPECT_EQ(turnedAt[i], i % 2 == 0 ? 21 : 20);
    // The enemy stays between the markers: right of 4 * 16 + 15 = 79 and left of 12 * 16 - 16 =
    // 176.
    EXPECT_GT(e.x, 4 * 16 + 15);
    EXPECT_LT(e.x, 12 * 16 - 16);

    // The same marker again does nothing until another one has turned it.
    e.direction = 1;
    e.lastTurnTile = 0;
    touchTile(currentPlay, 21, e);
    touchTile(currentPlay, 21, e);
    EXPECT_EQ(e.direction, -1);
    touchTile(currentPlay, 20, e);
    touchTile(currentPlay, 21, e);
    EXPECT_EQ(e.direction, -1);
}

TEST_F(TileContact, ExitClearsTheStageForTheBallOnly)
{
    setTiles({{6, 10}});
    makeTile(0, TILE_EXIT);
    Enemy e = walker(0);
    // An enemy on the exit leaves the stage unfinished.
    touchTile(currentPlay, 0, e);
    EXPECT_FALSE(currentPlay.stageClear);
    placeBall(100, kRestingOnRow10);
    touchTile(currentPlay, 0, currentPlay.ball);
    EXPECT_TRUE(currentPlay.stageClear);
}

TEST_F(TileContact, TeleportMovesTheBallBetweenTwoFades)
{
    // Wide enough for the camera to follow the ball.
    currentMap.width = 40;
    setTiles({{6, 10}});
    // The teleport's two flags are its target in pixels: (200, 48).
    makeTile(0, TILE_TELEPORT, 200, 48);
    placeBall(100, 140);
    // Motion is set first so that the test can see the teleport clear it.
    currentPlay.ball.falling = true;
    currentPlay.ball.fallSpeed = 3.2f;
    currentPlay.ball.vx = -1.5f;
    currentPlay.ball.onGround = true;

    touchTile(currentPlay, 0, currentPlay.ball);
    EXPECT_EQ(currentPlay.ball.x, 200.0f);
    EXPECT_EQ(currentPlay.ball.y, 48.0f);
    EXPECT_FALSE(currentPlay.ball.falling);
    EXPECT_FALSE(currentPlay.ball.jumping);
    EXPECT_EQ(currentPlay.ball.fallSpeed, 0.0f);
    EXPECT_EQ(currentPlay.ball.jumpSpeed, 0.0f);
    EXPECT_EQ(currentPlay.ball.vx, 0.0f);
    EXPECT_TRUE(currentPlay.ball.onGround);
    // The teleport sound plays twice.
    EXPECT_EQ(plays(SND_TELEPORT), 2);
    // The world goes dark where the ball was, and comes back with the ball
    // and the camera at the target.
    ASSERT_EQ(askedFor(), (std::vector<std::string>{"fadeWorldToBlack", "fadeInFromBlack"}));
    EXPECT_EQ(asked[0].ballX, 100.0f);
    EXPECT_EQ(asked[0].ballY, 140.0f);
    EXPECT_EQ(asked[0].camX, 0);
    EXPECT_EQ(asked[1].ballX, 200.0f);
    EXPECT_EQ(asked[1].ballY, 48.0f);
    // The camera moves from 0 to 40 to follow the ball. A 20-tile map is exactly 320 wide and
    // would hold the camera at 0.
    EXPECT_EQ(asked[1].camX, 40);
    // No input is polled while the fades run.
    EXPECT_EQ(script.polls, 0);
    // White sparks from the middle of the ball.
    EXPECT_EQ(liveParticles(), 25);
    for (int i = 0; i < 25; ++i) {
        const Particle& p = currentPlay.particles[std::size_t(i)];
        // The ball is 16 wide, so its middle is (200 + 8, 48 + 8).
        EXPECT_EQ(p.x, 208.0f);
        EXPECT_EQ(p.y, 56.0f);
        EXPECT_EQ(p.colour, (Rgb{255, 255, 255}));
        EXPECT_GE(p.vx, -5.0f);
        EXPECT_LE(p.vx, 5.0f);
        EXPECT_EQ(p.ax, 0.0f);
        EXPECT_EQ(p.ay, 0.0f);
        EXPECT_EQ(p.life, 60);
    }
}

// A target outside the 20 x 15 map is held where the whole ball is inside it.
TEST_F(TileContact, TeleportTargetOutsideTheMapIsHeldInside)
{
    struct Case {
        float targetX, targetY;
        float x, y;
    };
    // A target is held between 0 and 320 - 16 = 304 across and between 0 and 240 - 16 = 224 down,
    // so -500 becomes 0 and 5000 becomes 224.
    const Case cases[] = {
        {-500, 48, 0, 48},
        {2147483647.0f, 48, 304, 48},
        {305, -1, 304, 0},
        {10, 5000, 10, 224},
    };
    setTiles({{6, 10}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetX << ", " << c.targetY);
        makeTile(0, TILE_TELEPORT, c.targetX, c.targetY);
        // The ball is placed again for each case, so every teleport starts from the same spot.
        placeBall(100, 140);
        touchTile(currentPlay, 0, currentPlay.ball);
        EXPECT_EQ(currentPlay.ball.x, c.x);
        EXPECT_EQ(currentPlay.ball.y, c.y);
    }
}

TEST_F(TileContact, EnemiesAreNotTeleported)
{
    setTiles({{6, 10}});
    makeTile(0, TILE_TELEPORT, 200, 48);
    Enemy e = walker(0);
    touchTile(currentPlay, 0, e);
    EXPECT_EQ(e.x, 100.0f);
    EXPECT_EQ(plays(SND_TELEPORT), 0);
    EXPECT_EQ(script.polls, 0);
}

TEST_F(TileContact, TileIndexOutsideTheMapDoesNothing)
{
    setTiles({{6, 10}});
    makeTile(0, TILE_DEADLY);
    placeBall(100, 140);
    // With only tile 0 laid out, indices -1, 1 and the largest int32 all fall outside the tiles.
    for (int32_t index : {-1, 1, 2147483647})
        touchTile(currentPlay, index, currentPlay.ball);
    // With the tile array gone, even index 0 must be ignored.
    currentMap.mapTiles.reset();
    touchTile(currentPlay, 0, currentPlay.ball);
    EXPECT_TRUE(currentPlay.ball.alive);
    EXPECT_TRUE(sound.calls.empty());
    // The count is set to 0 so that it matches the emptied tile array.
    currentMap.mapTileCount = 0;
}

} // namespace
