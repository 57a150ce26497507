// Every shipped stage can be cleared: the steering script kept beside its
// map source replays headless through the game's own step to a clear with
// the cup inside the clock. A map changed without its script still clearing
// fails here (pomrel_solve writes a new script). And from the second group
// of the default set on, and in the extra set, holding one direction is not
// enough to clear a stage.
#include "installed_data.h"

#include "steering_script.h"

#include "common/stage_set_format.h"
#include "play/headless_play.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace assets_test;

namespace {

struct ShippedStage {
    std::string set;
    size_t group = 0;
    std::string mapFile;
};

std::vector<ShippedStage> shippedStages()
{
    std::vector<ShippedStage> stages;
    for (const std::string& setName : kStageSets) {
        const pomrel::StageSetParse parsed = pomrel::parseStageSet(readGameFile("DATA\\" + setName));
        EXPECT_TRUE(parsed.ok) << setName << ": " << parsed.error;
        for (size_t g = 0; g < parsed.set.groups.size(); ++g)
            for (const std::string& file : parsed.set.groups[g].mapFiles)
                stages.push_back({setName, g, file});
    }
    return stages;
}

// Steps of a whole attempt: the longest clock and the dying phase after it.
constexpr size_t kLongestAttempt = 150 * 60 + 100;

} // namespace

TEST(StageProofs, EveryStageClearsWithItsCupWithinTheClock)
{
    for (const ShippedStage& stage : shippedStages()) {
        SCOPED_TRACE(stage.set + ": " + stage.mapFile);
        std::vector<uint8_t> steering;
        ASSERT_NO_THROW(steering = assets::readStageSteering(ASSET_MAPS_DIR, stage.mapFile));
        const AttemptResult result = replayAttempt(stage.mapFile, steering);
        EXPECT_EQ(result.end, AttemptEnd::cleared);
        EXPECT_TRUE(result.cupTaken);
        EXPECT_GT(result.secondsLeft, 0);
        std::printf("%-16s %-10s group %zu: cleared in %5d steps (%5.1f s), %3d s left, %2d gold taken\n",
                    stage.set.c_str(), stage.mapFile.c_str(), stage.group + 1, result.steps, result.steps / 60.0,
                    result.secondsLeft, result.goldTaken);
    }
}

TEST(StageProofs, HoldingOneDirectionClearsNoStageAfterTheFirstGroup)
{
    for (const ShippedStage& stage : shippedStages()) {
        if (stage.set == "DEFAULT.STG" && stage.group == 0)
            continue;
        for (uint8_t held : {uint8_t(STEER_RIGHT), uint8_t(STEER_LEFT)}) {
            SCOPED_TRACE(stage.set + ": " + stage.mapFile + (held == STEER_RIGHT ? ", right" : ", left"));
            const std::vector<uint8_t> steering(kLongestAttempt, held);
            EXPECT_NE(replayAttempt(stage.mapFile, steering).end, AttemptEnd::cleared);
        }
    }
}
