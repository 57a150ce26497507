/*
 * Tests picking up bonuses. placeBonuses fills the map's bonus array, indexes the map and places
 * its animations. Then collectBonuses is called directly or through stepping the ball. Checks
 * cover counting gold, cups, lives and taken totals, the sounds played, the popup, the particle
 * bursts, the pick-up's reach in height, and a map with no bonuses.
 */
#include "state_fixture.h"

#include "data/map_index.h"
#include "play/bonus_pickup.h"
#include "play/map_anims.h"

namespace {

class Bonuses : public StateTest {
protected:
    struct Placed {
        int32_t x, y;
        int32_t isCup = 0;
        int32_t height = 16;
    };
    static void placeBonuses(std::vector<Placed> placed)
    {
        currentMap.bonusCount = int32_t(placed.size());
        // Replaces any earlier array, so a test can place bonuses more than once; bonusCount is
        // kept equal to the array's length.
        currentMap.bonuses.reset(new Bonus[placed.size()]);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            Bonus& b = currentMap.bonuses[i];
            b.x = placed[i].x;
            b.y = placed[i].y;
            b.isCup = placed[i].isCup;
            b.height = placed[i].height;
            b.alive = true;
        }
        // Indexing and placing animations run only after the array is filled, so both see the new
        // bonuses.
        indexMap(currentMap);
        placeMapAnims(currentPlay, currentMap);
    }

    // Dots that fall back (every pick-up) and sparks that fly straight (the
    // extra ball), all yellow, from the pick-up's top-left 12 x 12 pixels.
    static void expectParticles(int32_t x, int32_t y, int dots, int sparks)
    {
        int dotsSeen = 0, sparksSeen = 0;
        for (const Particle& p : currentPlay.particles) {
            if (!p.alive)
                continue;
            // Every live particle is checked, so particles from an earlier pick-up must be cleared
            // first, as the gold test does.
            EXPECT_EQ(p.colour, (Rgb{255, 255, 0}));
            EXPECT_EQ(p.life, 60);
            EXPECT_GE(p.x, float(x));
            EXPECT_LE(p.x, float(x + 11));
            EXPECT_GE(p.y, float(y));
            EXPECT_LE(p.y, float(y + 11));
            EXPECT_EQ(p.ax, 0.0f);
            // A zero vertical acceleration tells a spark from a dot.
            if (p.ay == 0.0f) {
                ++sparksSeen;
                EXPECT_GE(p.vx, -5.0f);
                EXPECT_LE(p.vx, 5.0f);
                EXPECT_GE(p.vy, -5.0f);
                EXPECT_LE(p.vy, 5.0f);
            } else {
                ++dotsSeen;
                EXPECT_GE(p.vx, -3.0f);
                EXPECT_LE(p.vx, 3.0f);
                EXPECT_GE(p.vy, -4.0f);
                EXPECT_LE(p.vy, -1.0f);
                EXPECT_GE(p.ay, 0.1f);
                EXPECT_LE(p.ay, 1.0f);
            }
        }
        EXPECT_EQ(dotsSeen, dots);
        EXPECT_EQ(sparksSeen, sparks);
    }
};

TEST_F(Bonuses, GoldCountsAndEvery25thPieceGivesABall)
{
    currentPlay.progress.gold = 23;
    currentPlay.progress.lives = 3;
    currentPlay.progress.goldTaken = 4;
    currentPlay.progress.bonusesTaken = 5;
    placeBonuses({{100, 100}, {104, 100}, {108, 100}});
    // The ball touches all three pieces, 4 pixels apart. Gold goes 23 + 3 = 26, passes 25 once and
    // leaves 1, with one extra life; goldTaken 4 + 3 = 7 and bonusesTaken 5 + 3 = 8.
    placeBall(100.75f, 95.5f);
    collectBonuses(currentPlay);

    EXPECT_EQ(currentPlay.progress.gold, 1);
    EXPECT_EQ(currentPlay.progress.lives, 4);
    EXPECT_EQ(currentPlay.progress.goldTaken, 7);
    EXPECT_EQ(currentPlay.progress.bonusesTaken, 8);
    EXPECT_FALSE(currentPlay.progress.cupFound);
    EXPECT_EQ(plays(SND_GOLD), 3);
    EXPECT_EQ(plays(SND_LIFE), 1);
    EXPECT_TRUE(currentPlay.gameState.popupOn);
    EXPECT_EQ(currentPlay.gameState.popupX, 100);
    EXPECT_EQ(currentPlay.gameState.popupY, 95.5f);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(currentPlay.bonusesAlive[i]);
    // The 25th was the second piece.
    clearParticles(currentPlay.particles);
    // Particles were cleared just before, so only this pick-up's burst is counted.
    placeBonuses({{104, 100}});
    // With gold at 24, this single piece is the 25th, so its burst has 25 dots and 25 sparks.
    currentPlay.progress.gold = 24;
    collectBonuses(currentPlay);
    expectParticles(104, 100, 25, 25);
}

TEST_F(Bonuses, CupsAreCountedForTheGameAndMarkTheStage)
{
    currentPlay.progress.cups = 2;
    placeBonuses({{100, 100, 1}});
    placeBall(100, 100);
    collectBonuses(currentPlay);
    EXPECT_EQ(currentPlay.progress.cups, 3);
    EXPECT_EQ(currentPlay.progress.bonusesTaken, 1);
    EXPECT_EQ(currentPlay.progress.gold, 0);
    EXPECT_EQ(currentPlay.progress.goldTaken, 0);
    EXPECT_TRUE(currentPlay.progress.cupFound);
    EXPECT_EQ(plays(SND_CUP), 1);
    // A cup gives a burst of dots only, with no sparks.
    expectParticles(100, 100, 25, 0);

    // Taken is taken.
    collectBonuses(currentPlay);
    EXPECT_EQ(currentPlay.progress.cups, 3);
    EXPECT_EQ(plays(SND_CUP), 1);
}

// A pick-up is 16 wide and as high as its picture (the map loader gives it
// its sheet's height, or its cell's when the sheet did not load).
TEST_F(Bonuses, PickUpHeightIsItsPicturesHeight)
{
    struct Case {
        int32_t height;
        float ballY;
        bool taken;
    };
    // A ball at y up to the pick-up's y plus its height is taken, and one more is not: 100 + 11 =
    // 111 is taken, 112 is missed. x 116 sits on the edge 100 + 16.
    const Case cases[] = {{11, 111, true}, {11, 112, false}, {16, 116, true}, {16, 117, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.ballY);
        // Each case places a new live bonus, so the previous case's pick-up does not carry over.
        placeBonuses({{100, 100, 0, c.height}});
        placeBall(116, c.ballY);
        collectBonuses(currentPlay);
        EXPECT_EQ(!currentPlay.bonusesAlive[0], c.taken);
    }
}

TEST_F(Bonuses, RollingBallPicksUpOnTheWay)
{
    setTiles(floorRow(10));
    // The piece lies on the floor in the ball's path to the right, and 40 steps of steering right
    // reach it.
    placeBonuses({{140, 148}});
    placeBall(100, kRestingOnRow10);
    for (int i = 0; i < 40; ++i)
        steerAndStep(1);
    EXPECT_FALSE(currentPlay.bonusesAlive[0]);
    EXPECT_EQ(currentPlay.progress.gold, 1);
    EXPECT_EQ(plays(SND_GOLD), 1);
}

TEST_F(Bonuses, MapWithoutPickUpsIsFine)
{
    placeBall(100, 100);
    // No bonuses were placed, so collecting finds nothing and the taken count stays zero.
    collectBonuses(currentPlay);
    EXPECT_EQ(currentPlay.progress.bonusesTaken, 0);
}

} // namespace
