#include "support/game/demo_list_playback.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/paths.h"
#include "data/map.h"
#include "play/demo_files.h"
#include "play/play_state.h"
#include "play/stage_start.h"
#include "screens/demo_list.h"
#include "screens/play_loop.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

namespace {

// A training stage recorded by the play loop, named in the name entry, and
// played back from the demo list.
class WholeAttempt : public DemoListPlayback {
protected:
    void SetUp() override
    {
        DemoListPlayback::SetUp();
        std::filesystem::create_directory("DEMOS");
        // Once the recorded attempt has ended (the loop is leaving), the name
        // entry gets these keys, one per step, and then nothing.
        controls = [this](InputSnapshot& s) {
            if (!recording || !currentPlay.quitRequested)
                return;
            s = InputSnapshot{};
            if (!nameKeys.empty()) {
                if (nameKeys.front() >= 0)
                    s.keys[std::size_t(nameKeys.front())] = true;
                nameKeys.pop_front();
            }
        };
    }

    void TearDown() override
    {
        controls = nullptr;
        DemoListPlayback::TearDown();
    }

    // Records an attempt at "A.MAP" with the steering of `script` and saves
    // it as "D.PDM".
    // `idleSteps` pass before the name entry while the attempt is already
    // over (the fade to black after a lost ball).
    void recordAttempt(int idleSteps = 0)
    {
        std::strcpy(currentMapFile, "A.MAP");
        currentPlay.trainingMode = true;
        currentPlay.inputMode = INPUT_RECORD;
        currentPlay.recordDelay = 30;
        nameKeys = std::deque<int>(std::size_t(idleSteps), -1);
        nameKeys.insert(nameKeys.end(), {-1, KEY_D, -1, KEY_ENTER});
        ASSERT_TRUE(startStage(currentPlay));
        recording = true;
        EXPECT_EQ(runGame(), kPlayEnded);
        recording = false;
    }

    static pomrel::DemoParse savedDemo(const char* name)
    {
        const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(std::string("DEMOS\\") + name));
        return bytes ? pomrel::parseDemoFile(*bytes) : pomrel::DemoParse{};
    }

    int completeSongs() const { return countCalls(songCall("playSong", SongHandle{kCompleteSong})); }

    std::deque<int> nameKeys;
    bool recording = false;
};

} // namespace

// Stops, turns and runs to the exit: played back with nothing pressed, the
// ball clears the stage again at the very same step of the clock.
TEST_F(WholeAttempt, APlaybackClearsTheStageAtTheRecordedTime)
{
    writeStages({{"A.MAP", floorMap("Alpha", {exitAt(12)}, {6})}});
    step({}, 15);
    step({KEY_RIGHT}, 25);
    step({KEY_RIGHT, KEY_ENTER}, 4);
    step({KEY_LEFT}, 12);
    step({}, 9);
    step({KEY_RIGHT}, 400);
    recordAttempt();

    ASSERT_EQ(completeSongs(), 1);
    const pomrel::DemoParse saved = savedDemo("D.PDM");
    ASSERT_EQ(saved.status, pomrel::ParseStatus::ok);
    EXPECT_EQ(saved.demo.mapFile, "A.MAP");
    EXPECT_EQ(saved.demo.mapName, "Alpha");
    EXPECT_EQ(saved.demo.outcome, pomrel::kDemoCleared);
    EXPECT_EQ(saved.demo.timeText, currentMap.timeText);
    EXPECT_EQ(saved.demo.timeText.substr(0, 4), "00:0");
    EXPECT_EQ(saved.demo.inputRecord[14], STEER_NONE);
    EXPECT_EQ(saved.demo.inputRecord[15], STEER_RIGHT);
    EXPECT_EQ(saved.demo.inputRecord[40], STEER_NONE);
    EXPECT_EQ(saved.demo.inputRecord[44], STEER_LEFT);

    currentMap.timeText[0] = '\0';
    playBackFirstDemo();
    EXPECT_EQ(completeSongs(), 2);
    EXPECT_STREQ(playbackName, "D.PDM");
    EXPECT_EQ(std::string(currentMap.timeText), saved.demo.timeText);
    // Playing back saves nothing and leaves the demo as it was.
    EXPECT_EQ(std::filesystem::directory_iterator("DEMOS")->path().filename(), "D.PDM");
    EXPECT_EQ(savedDemo("D.PDM").demo, saved.demo);
}

// A recorded attempt that loses its ball is saved as lost after the dying
// steps, and its playback ends at the same loss.
TEST_F(WholeAttempt, ALostBallEndsTheRecordingAndItsPlayback)
{
    writeStages({{"A.MAP", floorMap("Alpha", {deadlyAt(8)})}});
    step({KEY_RIGHT}, 400);
    recordAttempt(22);

    const pomrel::DemoParse saved = savedDemo("D.PDM");
    ASSERT_EQ(saved.status, pomrel::ParseStatus::ok);
    EXPECT_EQ(saved.demo.outcome, pomrel::kDemoLost);
    EXPECT_EQ(completeSongs(), 0);
    // The clock stands still from the loss on.
    const int32_t secondsLeft = currentPlay.progress.secondsLeft, stepCounter = currentPlay.progress.stepCounter;

    Menu menu;
    fillDemoList(menu);
    ASSERT_EQ(menu.count, 1);
    EXPECT_STREQ(menu.entries[0].description, "Map: Alpha\nClear time: -\n");

    playBackFirstDemo();
    EXPECT_EQ(completeSongs(), 0);
    EXPECT_EQ(currentPlay.inputMode, INPUT_PLAY);
    EXPECT_EQ(currentPlay.progress.secondsLeft, secondsLeft);
    EXPECT_EQ(currentPlay.progress.stepCounter, stepCounter);
}
