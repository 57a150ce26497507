// Whole games: a set played from a group to its end with the ball rolled
// right, what the clears record, and the ways a game cannot start or go on.
#include "support/game/loop_fixture.h"

#include "data/map.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"
#include "data/unlocked_groups.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "play/stage_start.h"
#include "screens/play_loop.h"

#include <allegro.h>

#include <filesystem>

namespace {

class GameTest : public LoopTest {
protected:
    void holdRight()
    {
        controls = [](InputSnapshot& s) { s.keys[KEY_RIGHT] = true; };
    }

    // Three stages in two groups. The first has gold and a cup on the way to
    // its exit; the second a gold piece behind the start, which the ball
    // never reaches; the third nothing to take.
    void writeThreeStages()
    {
        writeStages({{"A.MAP", floorMap("Alpha", {exitAt(12)}, {5}, {7})},
                     {"B.MAP", floorMap("Beta", {exitAt(12)}, {0})},
                     {"C.MAP", floorMap("Gamma", {exitAt(12)})}});
        loadSet("TEST.STG", {{"Start", {"A.MAP", "B.MAP"}}, {"Later", {"C.MAP"}}});
    }
};

TEST_F(GameTest, AGamePlaysToTheEndOfTheSetAndRecordsWhatWasOpenedAndTaken)
{
    writeThreeStages();
    holdRight();
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);

    EXPECT_EQ(currentPlay.progress.stageIndex, 3);
    EXPECT_EQ(currentPlay.progress.lives, 3);
    EXPECT_EQ(currentPlay.progress.cups, 1);
    EXPECT_EQ(currentPlay.progress.gold, 1);
    EXPECT_EQ(stats.gamesCleared, 1);
    EXPECT_EQ(stats.superBall, 0);
    // Per stage open, cup, all gold; then per group open. The second stage
    // left a gold piece; the third had none to take.
    EXPECT_EQ(unlockNumbers("TEST.STG"), (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 1, 0, 1, 1, 1}));
    EXPECT_EQ(unlockedGroupCount(), 2);
    // The completion song for each stage; the notice for the second group
    // with the life sound.
    EXPECT_EQ(countCalls(songCall("playSong", SongHandle{kCompleteSong})), 3);
    EXPECT_EQ(countCalls("playSample " + std::to_string(kLifeSound)), 1);
    EXPECT_FALSE(std::filesystem::exists("DATA/extra.stg"));
    // The loop restarted the timer at 60 steps a second on its way out.
    EXPECT_EQ(timerRates, std::vector<int>{60});
    EXPECT_FALSE(stageReady);
}

TEST_F(GameTest, AGameFromTheSecondGroupPlaysOnlyItsStages)
{
    writeThreeStages();
    holdRight();
    ASSERT_TRUE(startGame(1));
    EXPECT_EQ(currentMap.mapName, std::string("Gamma"));
    EXPECT_EQ(runGame(), kPlayEnded);
    // Clearing the last stage opens no group and keeps the records of the
    // stages not played as they were.
    EXPECT_EQ(unlockNumbers("TEST.STG"), (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(countCalls("playSample " + std::to_string(kLifeSound)), 0);
    EXPECT_EQ(stats.gamesCleared, 1);
}

TEST_F(GameTest, TrainingEndsAtTheFirstClearAndLeavesTheRecordsAlone)
{
    writeThreeStages();
    holdRight();
    currentPlay.trainingMode = true;
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);
    EXPECT_EQ(currentMap.mapName, std::string("Alpha"));
    EXPECT_EQ(currentPlay.progress.lives, 99);
    EXPECT_TRUE(unlockNumbers("TEST.STG").empty());
    EXPECT_EQ(stageUnlocked[1], 0);
    EXPECT_EQ(stats.gamesCleared, 0);
}

TEST_F(GameTest, AStageThatCannotBeLoadedEndsTheGameAfterTheClearIsSaved)
{
    writeStages({{"A.MAP", floorMap("Alpha", {exitAt(12)})}});
    loadSet("TEST.STG", {{"Start", {"A.MAP", "GONE.MAP"}}});
    boxes.clear();
    holdRight();
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "LOAD MAP ERROR");
    EXPECT_EQ(unlockNumbers("TEST.STG"), (std::vector<int32_t>{1, 0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(stats.gamesCleared, 0);
}

// Without a stage to play the loop returns at once and looks at no input.
TEST_F(GameTest, NoGameStartsWithoutAFirstStageToPlay)
{
    writeStages({{"A.MAP", floorMap("Alpha", {exitAt(12)})}});
    loadSet("TEST.STG", {{"Start", {"A.MAP"}}, {"Empty", {}}, {"Gone", {"GONE.MAP"}}});
    for (int group : {-1, 1, 2, 3, 25}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(startGame(group));
        EXPECT_EQ(runGame(), kPlayEnded);
    }
    EXPECT_EQ(polls, 0);
    // The missing map's message screens are all that is shown.
    EXPECT_FALSE(boxes.empty());
    EXPECT_LE(frames, int(boxes.size()));

    // A stage played to its end is not played again by a second runGame.
    holdRight();
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);
    const int pollsOfTheGame = polls;
    EXPECT_EQ(runGame(), kPlayEnded);
    EXPECT_EQ(polls, pollsOfTheGame);
}

} // namespace
