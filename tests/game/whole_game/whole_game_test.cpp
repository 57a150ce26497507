// One whole game on the shipped data, played as a player who finds every
// cup plays it: New Game, each stage of the default set steered by the
// script kept beside its map, the extra set unlocked, and the ending. The
// game writes its unlock file and the extra set, so it runs on a copy of the
// game folder's data; pictures, songs and samples are read where they lie.
#include "support/game/game_state_dump.h"
#include "support/platform/headless_platform.h"
#include "support/platform/memory_screen.h"
#include "support/scratch_folder.h"

#include "steering_script.h"

#include "common/encoding.h"
#include "common/map_format.h"
#include "common/paths.h"
#include "common/stage_set_format.h"
#include "data/map.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "platform/input_state.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "play/stage_enemies.h"
#include "resources/game_graphics.h"
#include "resources/sound.h"
#include "screens/play_loop.h"
#include "state_reset.h"
#include "support/game/game_state_test.h"

#include <allegro.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <vector>

namespace fs = std::filesystem;

namespace {

int32_t goldOn(const std::string& mapFile)
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("DATA\\" + mapFile));
    const pomrel::MapParse parsed = pomrel::parseMapFile(*bytes, pomrel::MagicCheck::anyCase);
    return int32_t(std::count_if(parsed.map.tiles.begin(), parsed.map.tiles.end(),
                                 [](const pomrel::TileRecord& t) { return t.bonus == pomrel::BONUS_GOLD; }));
}

class WholeGame : public GameStateTest<ScratchFolder> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        fs::copy(fs::path(POMREL_GAME_DIR) / "DATA", "DATA", fs::copy_options::recursive);
        for (const char* folder : {"BITMAP", "MUSIC", "SOUND"})
            fs::create_directory_symlink(fs::path(POMREL_GAME_DIR) / folder, folder);
        useMemoryScreen();
        soundAvailable = true;
        // Every frame shown hands the loop a second of steps.
        headless.ticksPerFrame = 60;
        headless.frameLimit = std::numeric_limits<int>::max();
        loadGameGraphics();
    }
    void TearDown() override
    {
        stopTimer();
        tickCounter = 0;
        freeStage();
        soundAvailable = false;
        releaseMemoryScreen();
        ScratchFolder::TearDown();
    }
    // New Game on the default set, each stage steered by the script kept
    // beside its map, until the ending; goldTaken gets the gold each stage
    // saw taken.
    void playWholeGame(std::vector<int32_t>& goldTaken)
    {
        ASSERT_TRUE(loadStageSet("DEFAULT.STG"));
        std::vector<std::vector<uint8_t>> scripts;
        for (int32_t i = 0; i < stageCount; ++i)
            scripts.push_back(assets::readStageSteering(ASSET_MAPS_DIR, mapFiles[i]));

        // The steering of the stage being played, by its step. The first step of
        // a stage may see the step counter at 0 or, when the stage follows
        // another in the same step, at 1: the count starts where it is first seen.
        goldTaken.assign(size_t(stageCount), 0);
        int32_t stage = -1, firstIndex = 0;
        int polls = 0;
        headless.controls = [&](InputSnapshot& s) {
            ++polls;
            if (currentPlay.progress.stageIndex != stage) {
                stage = currentPlay.progress.stageIndex;
                firstIndex = currentPlay.inputIndex;
            }
            if (stage >= 0 && stage < stageCount) {
                goldTaken[size_t(stage)] = currentPlay.progress.goldTaken;
                const std::vector<uint8_t>& script = scripts[size_t(stage)];
                const size_t step = size_t(currentPlay.inputIndex - firstIndex);
                if (step < script.size()) {
                    s.keys[KEY_LEFT] = script[step] == STEER_LEFT;
                    s.keys[KEY_RIGHT] = script[step] == STEER_RIGHT;
                }
            }
            // The congratulations end on a button pressed after all were let go.
            s.keys[KEY_ENTER] = stats.superBall == 1 && polls % 2 == 0;
        };

        stats = Statistics{};
        countStats = true;
        currentPlay.trainingMode = false;
        currentPlay.inputMode = INPUT_PLAY;
        ASSERT_TRUE(startGame(0));
        EXPECT_EQ(runGame(), kPlayEnded);
        headless.controls = nullptr;
        EXPECT_TRUE(headless.messages.empty()) << headless.messages.front().text;
    }

    // The state before anything here has run: what a fresh process holds.
    static void SetUpTestSuite() { freshState() = dumpGameState(); }
    static std::string& freshState()
    {
        static std::string state;
        return state;
    }

    HeadlessPlatform headless;
    RecordingSoundLibrary& library = headless.sounds;
};

} // namespace

TEST_F(WholeGame, EveryCupOfTheDefaultSetUnlocksTheExtraStagesAndTheEnding)
{
    std::vector<int32_t> goldTaken;
    playWholeGame(goldTaken);

    // Every stage cleared with its cup, no ball lost.
    EXPECT_EQ(currentPlay.progress.stageIndex, stageCount);
    EXPECT_EQ(currentPlay.progress.cups, stageCount);
    EXPECT_EQ(stats.ballsLost, 0);
    EXPECT_EQ(stats.gamesCleared, 1);
    EXPECT_EQ(stats.superBall, 1);

    // The extra set, byte for byte as shipped.
    const auto copy = pomrel::readFileBytes(pomrel::resolvePath("DATA\\extra.stg"));
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(*copy == *pomrel::readFileBytes(pomrel::resolvePath("DATA\\pomreldata.dat")));

    // Every stage open with its cup found, all gold marked where the script
    // took all of it, every group open.
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < stageCount; ++i)
        expected.insert(expected.end(), {1, 1, goldTaken[size_t(i)] == goldOn(mapFiles[i]) ? 1 : 0});
    expected.insert(expected.end(), size_t(groupCount), 1);
    const auto unlock = pomrel::readFileBytes(pomrel::resolvePath("DATA\\UNLOCK\\DEFAULT.STG"));
    ASSERT_TRUE(unlock.has_value());
    pomrel::ByteReader reader(*unlock);
    std::vector<int32_t> stored;
    for (size_t i = 0; i < unlock->size() / 4; ++i)
        stored.push_back(reader.readInt());
    EXPECT_EQ(stored, expected);

    // The ending's song was started after the last stage.
    EXPECT_NE(std::find(library.calls.begin(), library.calls.end(), "loadSong MUSIC\\S.IT"), library.calls.end());
}

// A whole game leaves nearly every piece of state changed: stage set, unlocks,
// statistics, map, ball, enemies, particles, counters, random numbers, log.
TEST_F(WholeGame, ResetAfterAWholeGameLeavesTheStateOfAFreshProcess)
{
    std::vector<int32_t> goldTaken;
    playWholeGame(goldTaken);
    ASSERT_NE(dumpGameState(), freshState());

    resetAllGameState();
    EXPECT_EQ(dumpGameState(), freshState());
}
