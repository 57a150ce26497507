// The extra stage set: copied once, for the first game ever cleared on the
// default set with every stage's cup taken in that game.
#include "loop_fixture.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "data/statistics.h"
#include "play/game_start.h"
#include "play/play_globals.h"
#include "screens/play_loop.h"

#include <allegro.h>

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
    // superBall is set and the set copied, as far as there is one to copy.
    bool earns;
};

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
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtraStagesTest,
                         ::testing::Values(ExtraCase{"DefaultSetAllCups", "DEFAULT.STG", 0, true, true, true},
                                           ExtraCase{"NameInAnyCase", "default.stg", 0, true, true, true},
                                           ExtraCase{"AGameClearedBefore", "DEFAULT.STG", 1, true, true, false},
                                           ExtraCase{"AnotherSet", "OTHER.STG", 0, true, true, false},
                                           ExtraCase{"ACupMissed", "DEFAULT.STG", 0, false, true, false},
                                           // Nothing to copy: no empty set appears.
                                           ExtraCase{"SourceMissing", "DEFAULT.STG", 0, true, false, true}),
                         [](const ::testing::TestParamInfo<ExtraCase>& info) { return info.param.name; });

} // namespace
