// Demos recorded on the trial stage by an earlier version of the game and
// kept with the tests: played back through the demo list today, each must
// reach the outcome it reached when it was recorded.
#include "trial_stage.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/paths.h"
#include "data/map.h"
#include "play/ball.h"
#include "play/headless_play.h"
#include "play/play_state.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace {

// How the attempt ended when it was recorded.
struct KeptDemo {
    const char* file;
    bool cleared;
    // The clear time that playback leaves in the map ("" for a lost ball).
    const char* timeText;
    int32_t secondsLeft;
    int32_t stepCounter;
    float ballX;
    float ballY;
    int32_t gold;
    bool cupFound;
};

// Test lists show the file, not the record's bytes.
void PrintTo(const KeptDemo& demo, std::ostream* os) { *os << demo.file; }

// The cleared run meets every sort of tile and both enemies and takes every
// pick-up; the lost one lands on the evil enemy after a stop and a turn.
const KeptDemo kKeptDemos[] = {
    {"TRIAL_CLEARED.PDM", true, "00:04:81 (100%)", 86, 48, 688.0f, 145.0f, 3, true},
    {"TRIAL_LOST.PDM", false, "", 88, 23, 261.0f, 145.0f, 3, false},
};

class KeptDemos : public TrialStage, public ::testing::WithParamInterface<KeptDemo> {
protected:
    void SetUp() override
    {
        TrialStage::SetUp();
        std::filesystem::create_directory("DEMOS");
        writeStages({{kMapFile, trialMap()}});
    }

    void playBack(const char* file)
    {
        std::filesystem::copy_file(std::string(POMREL_KEPT_DEMOS) + "/" + file, std::string("DEMOS/") + file);
        playBackFirstDemo();
    }

    // The play state that the attempt left.
    static void expectRecordedOutcome(const KeptDemo& demo)
    {
        EXPECT_EQ(currentPlay.ball.alive, demo.cleared);
        EXPECT_EQ(std::string(currentMap.timeText), demo.timeText);
        EXPECT_EQ(currentPlay.progress.secondsLeft, demo.secondsLeft);
        EXPECT_EQ(currentPlay.progress.stepCounter, demo.stepCounter);
        EXPECT_EQ(currentPlay.ball.x, demo.ballX);
        EXPECT_EQ(currentPlay.ball.y, demo.ballY);
        EXPECT_EQ(currentPlay.progress.gold, demo.gold);
        EXPECT_EQ(currentPlay.progress.cupFound, demo.cupFound);
    }
};

TEST_P(KeptDemos, PlayBackToTheRecordedOutcome)
{
    const KeptDemo& demo = GetParam();
    playBack(demo.file);
    EXPECT_EQ(countCalls(songCall("playSong", SongHandle{kCompleteSong})), demo.cleared ? 1 : 0);
    expectRecordedOutcome(demo);
}

// Without a display, a timer or a frame, the same record reaches the same
// outcome as the game's own playback, at the same step.
TEST_P(KeptDemos, ReplayHeadlessToTheOutcomeOfThePlayback)
{
    const KeptDemo& demo = GetParam();
    playBack(demo.file);
    const int32_t playbackSteps = currentPlay.inputIndex + 1;
    const int playbackFrames = frames;
    const int playbackPolls = polls;
    currentMap.timeText[0] = '\0';
    const int completeSongs = countCalls(songCall("playSong", SongHandle{kCompleteSong}));

    const std::vector<uint8_t> steering = keptSteering(demo.file);
    ASSERT_EQ(steering.size(), std::size_t(kInputRecordSize));
    const AttemptResult result = replayAttempt(kMapFile, steering);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.end, demo.cleared ? AttemptEnd::cleared : AttemptEnd::lost);
    EXPECT_EQ(result.steps, playbackSteps);
    expectRecordedOutcome(demo);
    // The result tells what the attempt left.
    EXPECT_EQ(result.cupTaken, demo.cupFound);
    EXPECT_EQ(result.gold, demo.gold);
    EXPECT_EQ(result.secondsLeft, demo.secondsLeft);
    EXPECT_EQ(result.ballX, demo.ballX);
    EXPECT_EQ(result.ballAlive, demo.cleared);
    // Nothing was shown, polled or played.
    EXPECT_EQ(frames, playbackFrames);
    EXPECT_EQ(polls, playbackPolls);
    EXPECT_EQ(countCalls(songCall("playSong", SongHandle{kCompleteSong})), completeSongs);
}

INSTANTIATE_TEST_SUITE_P(TrialStage, KeptDemos, ::testing::ValuesIn(kKeptDemos),
                         [](const ::testing::TestParamInfo<KeptDemo>& info) {
                             return info.param.cleared ? std::string("Cleared") : std::string("Lost");
                         });

} // namespace
