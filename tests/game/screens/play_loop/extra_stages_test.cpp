// The extra stage set: copied once, for the first game ever cleared on the
// default set with every stage's cup taken in that game; a copy that fails is
// reported, and the copy is made at a later clear of the set, without a
// congratulation that the later game did not earn.
#include "support/game/loop_fixture.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "data/statistics.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "screens/play_loop.h"

#include <write_faults.h>

#include <allegro.h>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

struct ExtraCase {
    const char* name;
    const char* setName;
    int32_t gamesClearedBefore;
    // The cup of the second stage lies behind the start, out of reach.
    bool secondCupReachable;
    bool sourcePresent;
    // superBall is set, and the set copied when there is one to copy.
    bool earns;
};
void PrintTo(const ExtraCase& c, std::ostream* os) { *os << c.name; }

const std::pair<std::string, std::string> kCopyFailed{"Error", "Unable to copy EXTRA STAGES"};

// The ending of these small stage sets reports its own missing files too.
long copyFailures(const std::vector<std::pair<std::string, std::string>>& boxes)
{
    return std::count(boxes.begin(), boxes.end(), kCopyFailed);
}

class ExtraStagesTest : public LoopTest, public ::testing::WithParamInterface<ExtraCase> {};

const std::vector<uint8_t> kExtraSet = {3, 0, 0, 0, 'x', 0, 255, 7};

TEST_P(ExtraStagesTest, CopiesTheExtraSetOnlyWhenEarned)
{
    const ExtraCase& c = GetParam();
    writeStages({{"A.MAP", floorMap("Alpha", {exitAt(12)}, {}, {6})},
                 {"B.MAP", floorMap("Beta", {exitAt(12)}, {}, {c.secondCupReachable ? 6 : 0})}});
    loadSet(c.setName, {{"Only", {"A.MAP", "B.MAP"}}});
    if (c.sourcePresent)
        writeData("pomreldata.dat", kExtraSet);
    stats.gamesCleared = c.gamesClearedBefore;

    // Right all the way; once the reward is given, a button pressed every
    // other step ends the congratulations.
    controls = [this](InputSnapshot& s) {
        s.keys[KEY_RIGHT] = true;
        s.keys[KEY_ENTER] = stats.superBall == 1 && polls % 2 == 0;
    };
    ASSERT_TRUE(startGame(0));
    EXPECT_EQ(runGame(), kPlayEnded);

    EXPECT_EQ(stats.superBall, c.earns ? 1 : 0);
    EXPECT_EQ(stats.gamesCleared, c.gamesClearedBefore + 1);
    const auto copy = pomrel::readFileBytes(pomrel::resolvePath("DATA\\extra.stg"));
    if (c.earns && c.sourcePresent) {
        ASSERT_TRUE(copy.has_value());
        EXPECT_EQ(*copy, kExtraSet);
    } else {
        EXPECT_FALSE(copy.has_value());
    }
    const bool reportsFailure = c.earns && !c.sourcePresent;
    EXPECT_EQ(copyFailures(boxes), reportsFailure ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraStagesTest,
                         ::testing::Values(ExtraCase{"DefaultSetAllCups", "DEFAULT.STG", 0, true, true, true},
                                           ExtraCase{"NameInAnyCase", "default.stg", 0, true, true, true},
                                           ExtraCase{"AGameClearedBefore", "DEFAULT.STG", 1, true, true, false},
                                           ExtraCase{"AnotherSet", "OTHER.STG", 0, true, true, false},
                                           ExtraCase{"ACupMissed", "DEFAULT.STG", 0, false, true, false},
                                           // Nothing to copy: no empty set appears, and
                                           // the player is told.
                                           ExtraCase{"SourceMissing", "DEFAULT.STG", 0, true, false, true}),
                         [](const ::testing::TestParamInfo<ExtraCase>& info) { return info.param.name; });

class ExtraCopyFailure : public LoopTest {
protected:
    void TearDown() override
    {
        armWriteFault(WRITE_FAULT_NONE, "");
        LoopTest::TearDown();
    }

    // Plays the two-stage set through, every cup taken, and answers the
    // number of polls made by the congratulations: the only screen that
    // runs after the last stage and before the clear is counted.
    int playOneGame()
    {
        const int32_t clearedBefore = stats.gamesCleared;
        int rewardPolls = 0;
        controls = [&](InputSnapshot& s) {
            const bool inReward = currentPlay.progress.stageIndex >= 2 && stats.gamesCleared == clearedBefore;
            rewardPolls += inReward ? 1 : 0;
            s.keys[KEY_RIGHT] = true;
            s.keys[KEY_ENTER] = inReward && polls % 2 == 0;
        };
        EXPECT_TRUE(startGame(0));
        EXPECT_EQ(runGame(), kPlayEnded);
        return rewardPolls;
    }
};

TEST_F(ExtraCopyFailure, AFullDiskIsReportedAndTheCopyIsMadeAtTheNextClear)
{
    writeStages(
        {{"A.MAP", floorMap("Alpha", {exitAt(12)}, {}, {6})}, {"B.MAP", floorMap("Beta", {exitAt(12)}, {}, {6})}});
    loadSet("DEFAULT.STG", {{"Only", {"A.MAP", "B.MAP"}}});
    writeData("pomreldata.dat", kExtraSet);

    armWriteFault(WRITE_FAULT_MID_FILE, "extra.stg");
    EXPECT_EQ(playOneGame(), 0) << "congratulations shown for a copy that failed";
    EXPECT_EQ(stats.superBall, 1);
    EXPECT_EQ(copyFailures(boxes), 1);
    const auto log = logLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("Unable to copy EXTRA STAGES") != std::string::npos;
    }));
    for (const auto& entry : std::filesystem::directory_iterator("DATA"))
        EXPECT_EQ(entry.path().filename().string().find("extra.stg"), std::string::npos);

    // The copy still owed is made at the next clear of the set, without
    // congratulations: that game was not the first one cleared.
    armWriteFault(WRITE_FAULT_NONE, "");
    boxes.clear();
    EXPECT_EQ(playOneGame(), 0);
    EXPECT_EQ(pomrel::readFileBytes(pomrel::resolvePath("DATA\\extra.stg")), kExtraSet);
    EXPECT_EQ(copyFailures(boxes), 0);

    // Once made, the copy is not made again.
    EXPECT_EQ(playOneGame(), 0);
    EXPECT_EQ(stats.gamesCleared, 3);
}

// Reward earned in an earlier run (superBall in stats.dat) whose copy is
// missing: a later game without a single cup makes the copy and says nothing
// of cups.
TEST_F(ExtraCopyFailure, AnOwedCopyIsMadeWithoutCongratulatingAGameThatDidNotEarnIt)
{
    writeStages(
        {{"A.MAP", floorMap("Alpha", {exitAt(12)}, {}, {0})}, {"B.MAP", floorMap("Beta", {exitAt(12)}, {}, {0})}});
    loadSet("DEFAULT.STG", {{"Only", {"A.MAP", "B.MAP"}}});
    writeData("pomreldata.dat", kExtraSet);
    stats.superBall = 1;
    for (int32_t clearedBefore : {0, 1}) {
        SCOPED_TRACE(clearedBefore);
        std::filesystem::remove(pomrel::resolvePath("DATA\\extra.stg"));
        stats.gamesCleared = clearedBefore;
        EXPECT_EQ(playOneGame(), 0) << "congratulations shown for a game without cups";
        EXPECT_EQ(currentPlay.progress.cups, 0);
        EXPECT_EQ(pomrel::readFileBytes(pomrel::resolvePath("DATA\\extra.stg")), kExtraSet);
        EXPECT_EQ(copyFailures(boxes), 0);
    }
}

} // namespace
