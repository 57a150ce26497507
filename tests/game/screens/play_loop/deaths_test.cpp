// Lost balls: the stage starts again with a full clock and what was taken
// stays taken; the clock running out and a fall out of the map kill the
// ball once each; with no balls left the game is over.
#include "play/game_state.h"
#include "support/game/loop_fixture.h"

#include "data/map.h"
#include "data/map_view.h"
#include "data/statistics.h"
#include "play/ball.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "screens/play_loop.h"

#include <allegro.h>

#include <algorithm>
#include <filesystem>

namespace {

class DeathsTest : public LoopTest {
protected:
    // The state of the game at the first step of each new life.
    struct LifeStart {
        int32_t lives;
        int32_t goldTaken;
        int32_t bonusesTaken;
        int32_t secondsLeft;
        float ballX;
        bool goldStillThere;
        bool freeLook;
    };

    // Watches for the ball coming back after a death, pressing what `press`
    // says meanwhile.
    void watchLives(std::function<void(InputSnapshot&)> press)
    {
        controls = [this, press](InputSnapshot& s) {
            press(s);
            if (!currentPlay.ball.alive) {
                if (firstDeathPoll == 0)
                    firstDeathPoll = polls;
                dead = true;
                secondsWhileDead.push_back(currentPlay.progress.secondsLeft);
                return;
            }
            if (dead) {
                dead = false;
                lifeStarts.push_back(
                    {currentPlay.progress.lives, currentPlay.progress.goldTaken, currentPlay.progress.bonusesTaken,
                     currentPlay.progress.secondsLeft, currentPlay.ball.x,
                     !currentPlay.bonusesAlive.empty() && currentPlay.bonusesAlive[0] != 0, currentPlay.freeLook});
            }
        };
    }

    bool dead = false;
    int firstDeathPoll = 0;
    std::vector<int32_t> secondsWhileDead;
    std::vector<LifeStart> lifeStarts;
};

TEST_F(DeathsTest, ALostBallRestartsTheStageWithItsPickUpsTakenUntilTheGameIsOver)
{
    writeStages({{"A.MAP", floorMap("Alpha", {deadlyAt(9)}, {5})}});
    loadSet("TEST.STG", {{"Start", {"A.MAP"}}});
    watchLives([](InputSnapshot& s) { s.keys[KEY_RIGHT] = true; });
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);

    ASSERT_EQ(lifeStarts.size(), 2u);
    for (std::size_t i = 0; i < lifeStarts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lifeStarts[i].lives, 2 - int32_t(i));
        EXPECT_EQ(lifeStarts[i].goldTaken, 1);
        EXPECT_EQ(lifeStarts[i].bonusesTaken, 1);
        EXPECT_EQ(lifeStarts[i].secondsLeft, 90);
        EXPECT_EQ(lifeStarts[i].ballX, float(kStartX));
        EXPECT_FALSE(lifeStarts[i].goldStillThere);
    }
    EXPECT_EQ(currentPlay.progress.lives, 0);
    EXPECT_EQ(currentPlay.gameState.state, STATE_GAME_OVER);
    EXPECT_EQ(stats.ballsLost, 3);
    EXPECT_EQ(stats.deaths[deathsByOther], 3);
    EXPECT_EQ(stats.gamesCleared, 0);
    EXPECT_FALSE(std::filesystem::exists("DATA/UNLOCK/TEST.STG"));
    EXPECT_EQ(timerRates, std::vector<int>{60});
}

// 90 seconds are 5400 steps, intro included; the ball dies in the last of
// them, and the next poll sees it dead.
TEST_F(DeathsTest, TheClockRunsOutAfterItsSecondsWithTheSongHurriedForTheLastTen)
{
    writeStages({{"A.MAP", floorMap("Alpha")}});
    loadSet("TEST.STG", {{"Start", {"A.MAP"}}});
    currentPlay.trainingMode = true;
    ASSERT_TRUE(startGame(0));
    const SongHandle song = currentMapView.stageSong.handle;
    std::vector<int32_t> hurriedAt;
    // Training: back ends the attempt, once the ball is back.
    watchLives([&](InputSnapshot& s) {
        if (currentPlay.gameState.hurry && hurriedAt.empty())
            hurriedAt.push_back(currentPlay.progress.secondsLeft);
        s.keys[KEY_ESC] = !lifeStarts.empty();
    });
    EXPECT_EQ(runGame(), kPlayEnded);

    EXPECT_EQ(firstDeathPoll, 5401);
    EXPECT_EQ(hurriedAt, std::vector<int32_t>{10});
    // Stopped while the ball was dying: 100 steps, the first of them the
    // step in which it died. The fades that follow show the world as it was
    // then, while play has started the ball again.
    EXPECT_EQ(secondsWhileDead.size(), 99u);
    EXPECT_TRUE(std::all_of(secondsWhileDead.begin(), secondsWhileDead.end(), [](int32_t s) { return s == 0; }));
    ASSERT_EQ(lifeStarts.size(), 1u);
    EXPECT_EQ(lifeStarts[0].secondsLeft, 90);
    EXPECT_EQ(lifeStarts[0].lives, 99);
    EXPECT_FALSE(currentPlay.gameState.hurry);

    const auto& calls = library.calls;
    const auto hurry = std::find(calls.begin(), calls.end(), songCall("setSongSpeed", song, "1.3"));
    ASSERT_NE(hurry, calls.end());
    EXPECT_NE(std::find(hurry, calls.end(), songCall("setSongSpeed", song, "1")), calls.end());
    EXPECT_EQ(stats.ballsLost, 1);
    EXPECT_EQ(stats.deaths[deathsByTimeout], 1);
    EXPECT_EQ(stats.playMinutes, 1);
    EXPECT_EQ(stats.playSeconds, 30);
}

// Free look, turned on while the ball falls, is off again in the new life.
TEST_F(DeathsTest, ABallBelowTheMapDiesOnce)
{
    // No floor under the start: the ball drops out of the map.
    pomrel::MapFile open = floorMap("Alpha");
    open.tiles.clear();
    writeStages({{"A.MAP", open}});
    loadSet("TEST.STG", {{"Start", {"A.MAP"}}});
    currentPlay.trainingMode = true;
    ASSERT_TRUE(startGame(0));
    bool freeLookSeen = false;
    // Confirm starts held: released first, then pressed.
    watchLives([&](InputSnapshot& s) {
        s.keys[KEY_ENTER] = polls == 3;
        freeLookSeen = freeLookSeen || currentPlay.freeLook;
        s.keys[KEY_ESC] = !lifeStarts.empty();
    });
    EXPECT_EQ(runGame(), kPlayEnded);

    EXPECT_TRUE(freeLookSeen);
    ASSERT_EQ(lifeStarts.size(), 1u);
    EXPECT_FALSE(lifeStarts[0].freeLook);
    EXPECT_EQ(stats.ballsLost, 1);
    EXPECT_EQ(stats.deaths[deathsByOther], 1);
}

} // namespace
