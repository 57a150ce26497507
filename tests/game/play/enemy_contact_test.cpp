#include "state_fixture.h"

#include "common/map_format.h"
#include "play/enemy_contact.h"
#include "play/enemy_respawn.h"
#include "play/play_state.h"
#include "play/stage_enemies.h"

namespace {

using pomrel::ENEMY_EVIL;
using pomrel::ENEMY_HAPPY;
using pomrel::ENEMY_OTHER_BALL;

class EnemyContact : public StateTest {};

TEST_F(EnemyContact, HappyEnemyBouncesTheBallFromAnySide)
{
    placeEnemies({{ENEMY_HAPPY, 100, 100}});
    // From below, from the left and from above.
    for (auto [x, y] : {std::pair{100.0f, 114.0f}, std::pair{85.0f, 100.0f}, std::pair{100.0f, 86.0f}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        sound.calls.clear();
        currentPlay.mapEnemies[0].anim.playAnim(0);
        placeBall(x, y);
        currentPlay.ball.falling = true;
        collideEnemies(currentPlay);
        EXPECT_TRUE(currentPlay.ball.jumping);
        EXPECT_FALSE(currentPlay.ball.falling);
        EXPECT_EQ(currentPlay.ball.jumpSpeed, 8.0f);
        EXPECT_EQ(currentPlay.mapEnemies[0].anim.sequence, 1);
        EXPECT_EQ(plays(SND_JUMP), 1);
    }
    // One pixel further off is no contact.
    for (auto [x, y] : {std::pair{100.0f, 115.0f}, std::pair{84.0f, 100.0f}, std::pair{100.0f, 85.0f}}) {
        placeBall(x, y);
        collideEnemies(currentPlay);
        EXPECT_FALSE(currentPlay.ball.jumping) << x << ", " << y;
    }
}

// The evil enemy must reach the ball's core (4, 4, 8 x 10 inside its body).
TEST_F(EnemyContact, EvilEnemyKillsOnlyThroughTheCore)
{
    countStats = true;
    placeEnemies({{ENEMY_EVIL, 100, 100}});
    placeBall(86, 100);
    collideEnemies(currentPlay);
    EXPECT_TRUE(currentPlay.ball.alive);
    EXPECT_EQ(currentPlay.mapEnemies[0].anim.sequence, 0);

    placeBall(88, 100);
    collideEnemies(currentPlay);
    EXPECT_FALSE(currentPlay.ball.alive);
    EXPECT_EQ(currentPlay.gameState.state, STATE_DYING);
    EXPECT_EQ(currentPlay.mapEnemies[0].anim.sequence, 1);
    actOnReports();
    EXPECT_EQ(stats.ballsLost, 1);
    EXPECT_EQ(stats.deaths[deathsByEnemy], 1);
    EXPECT_EQ(plays(SND_DIE), 1);

    // A dead ball meets nobody.
    collideEnemies(currentPlay);
    actOnReports();
    EXPECT_EQ(stats.ballsLost, 1);
}

// Within one step every probe still runs after the ball has died: a later
// probe that meets a spike or another evil enemy must not kill it again.
TEST_F(EnemyContact, TheBallDiesOnceInAStepWhateverMeetsIt)
{
    struct Case {
        const char* what;
        std::vector<Cell> spikes;
        int32_t evilEnemies;
    };
    const Case cases[] = {
        {"an enemy on the ground, then a spike one pixel on", {{7, 9}}, 1},
        {"two spikes in one probe", {{7, 9}, {7, 9}}, 0},
        {"two enemies in one probe", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayState();
        stats = Statistics{};
        countStats = true;
        sound.calls.clear();
        std::vector<Cell> cells = floorRow(10);
        cells.insert(cells.end(), c.spikes.begin(), c.spikes.end());
        setTiles(cells);
        for (int32_t i = 20; i < currentMap.mapTileCount; ++i)
            makeTile(i, pomrel::TILE_DEADLY);
        currentPlay.mapEnemies.clear();
        if (c.evilEnemies == 1)
            placeEnemies({{ENEMY_EVIL, 96, kRestingOnRow10}});
        else if (c.evilEnemies == 2)
            placeEnemies({{ENEMY_EVIL, 96, kRestingOnRow10}, {ENEMY_EVIL, 97, kRestingOnRow10}});
        placeBall(96, kRestingOnRow10);
        currentPlay.ball.vx = 2;

        stepObject(currentPlay, currentPlay.ball);
        EXPECT_FALSE(currentPlay.ball.alive);
        actOnReports();
        EXPECT_EQ(stats.ballsLost, 1);
        EXPECT_EQ(plays(SND_DIE), 1);
        EXPECT_EQ(liveParticles(), 100);
    }
}

TEST_F(EnemyContact, DeadEnemiesAndUnknownKindsDoNothing)
{
    placeEnemies({{ENEMY_HAPPY, 100, 100}, {7, 100, 100}, {-1, 100, 100}});
    currentPlay.mapEnemies[0].alive = false;
    placeBall(100, 100);
    collideEnemies(currentPlay);
    EXPECT_FALSE(currentPlay.ball.jumping);
    EXPECT_TRUE(sound.calls.empty());
}

// The push probes the tiles, which meets the pusher again: the ball goes on
// one pixel at a time until it is clear, at 17 pixels right of the pusher.
TEST_F(EnemyContact, OtherBallPushesTheBallClearOfItself)
{
    setTiles(floorRow(10));
    placeEnemies({{ENEMY_OTHER_BALL, 100, kRestingOnRow10}});
    placeBall(110, kRestingOnRow10);
    collideEnemies(currentPlay);
    EXPECT_EQ(currentPlay.ball.x, 117.0f);
    EXPECT_EQ(currentPlay.ball.vx, 4.0f);
    EXPECT_EQ(plays(SND_JUMP), 7);

    // From the right of the ball, or level with it, it pushes left until the
    // ball's body ends just short of it.
    sound.calls.clear();
    placeBall(95, kRestingOnRow10);
    currentPlay.mapEnemies[0].x = 100;
    collideEnemies(currentPlay);
    EXPECT_EQ(currentPlay.ball.x, 84.0f);
    EXPECT_EQ(currentPlay.ball.vx, -4.0f);
}

TEST_F(EnemyContact, PixelsPushedIntoAWallAreTakenBack)
{
    setTiles({{6, 9}});
    placeEnemies({{ENEMY_OTHER_BALL, 70, kRestingOnRow10}});
    placeBall(78, kRestingOnRow10);
    collideEnemies(currentPlay);
    // 79 and 80 are free; from 81 on the body touches the wall at 96.
    EXPECT_EQ(currentPlay.ball.x, 80.0f);
    EXPECT_EQ(currentPlay.ball.vx, 4.0f);
}

TEST_F(EnemyContact, BallBetweenTwoPushersIsLetGo)
{
    placeEnemies({{ENEMY_OTHER_BALL, 80, 100}, {ENEMY_OTHER_BALL, 100, 100}});
    placeBall(90, 100);
    collideEnemies(currentPlay);
    EXPECT_GE(currentPlay.ball.x, 80.0f);
    EXPECT_LE(currentPlay.ball.x, 100.0f);
    EXPECT_EQ(plays(SND_JUMP), 64);

    // The next contact pushes again.
    sound.calls.clear();
    collideEnemies(currentPlay);
    EXPECT_EQ(plays(SND_JUMP), 64);
}

TEST_F(EnemyContact, RespawnPutsTheEnemyBackAsPlaced)
{
    placeEnemies({{ENEMY_HAPPY, 300, 20}, {ENEMY_EVIL, 10, 10}});
    for (int32_t i = 0; i < 2; ++i) {
        Enemy& e = currentPlay.mapEnemies[i];
        e.spawnX = 64;
        e.spawnY = 112;
        e.spawnDirection = -1;
        e.direction = 1;
        e.lastTurnTile = 5;
        e.vx = 1.5f;
        e.falling = true;
        e.jumping = true;
        e.fallSpeed = 3;
        e.jumpSpeed = 2;
        e.onGround = true;
        e.anim.playAnim(2);
    }
    currentPlay.mapEnemies[1].alive = false;
    for (int32_t i = 0; i < 2; ++i) {
        Enemy& e = currentPlay.mapEnemies[i];
        respawnEnemy(e);
        EXPECT_EQ(e.x, 64.0f);
        EXPECT_EQ(e.y, 112.0f);
        EXPECT_EQ(e.direction, -1);
        EXPECT_EQ(e.lastTurnTile, 0);
        EXPECT_EQ(e.vx, 0.0f);
        EXPECT_FALSE(e.falling);
        EXPECT_FALSE(e.jumping);
        EXPECT_EQ(e.anim.sequence, 0);
        // Left as they were.
        EXPECT_EQ(e.fallSpeed, 3.0f);
        EXPECT_EQ(e.jumpSpeed, 2.0f);
        EXPECT_TRUE(e.onGround);
        EXPECT_EQ(e.alive, i == 0);
    }
}

} // namespace
