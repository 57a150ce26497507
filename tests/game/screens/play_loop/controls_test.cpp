// The player's controls in the loop, step by step: the pause and its guard,
// the exit question, free look, and training's record request with the
// recording and playback of the steering.
#include "support/game/loop_fixture.h"

#include "data/map.h"
#include "data/map_view.h"
#include "play/ball.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "play/stage_start.h"
#include "screens/play_loop.h"

#include <allegro.h>

#include <algorithm>

namespace {

class ControlsTest : public LoopTest {
protected:
    void startOn(const pomrel::MapFile& map)
    {
        writeStages({{"A.MAP", map}});
        loadSet("TEST.STG", {{"Start", {"A.MAP"}}});
        ASSERT_TRUE(startGame(0));
        song = currentMapView.stageSong.handle;
    }

    // Answers the exit question: the list starts on "No!" and takes a
    // confirm only after everything has been up for a step.
    void answerExit(bool yeah)
    {
        step({KEY_ESC});
        step();
        if (yeah)
            step({KEY_DOWN});
        step();
        step({KEY_ENTER});
    }

    SongHandle song = SongHandle::none;
};

TEST_F(ControlsTest, SpacePausesUntilANewPressAndCannotPauseAgainForASecond)
{
    startOn(floorMap("Alpha"));
    // The first poll of each pause.
    std::vector<int> pauseStarts;
    bool wasPaused = false;
    controls = [&](InputSnapshot&) {
        if (currentMapView.stageSong.paused && !wasPaused)
            pauseStarts.push_back(polls);
        wasPaused = currentMapView.stageSong.paused;
    };
    step({}, 5);
    step({KEY_SPACE});
    // Paused: SPACE still down, released, pressed again.
    step({KEY_SPACE});
    step();
    step({KEY_SPACE});
    // Held on: ignored for 59 steps, then it pauses again.
    step({KEY_SPACE}, 60);
    // A confirm press ends this pause, and does not toggle free look.
    step();
    step({KEY_ENTER});
    answerExit(true);
    EXPECT_EQ(runGame(), kPlayEnded);

    EXPECT_EQ(pauseStarts, (std::vector<int>{7, 70}));
    EXPECT_FALSE(currentPlay.freeLook);
    EXPECT_EQ(countCalls("playSample " + std::to_string(kStartSound)), 2);
    EXPECT_EQ(countCalls(songCall("setSongPaused", song, "1")), 2);
    EXPECT_EQ(countCalls(songCall("setSongPaused", song, "0")), 2);
    // The clock stood still while paused: 66 steps of play.
    EXPECT_EQ(currentPlay.progress.secondsLeft, 89);
    EXPECT_EQ(currentPlay.progress.stepCounter, 6);
    EXPECT_EQ(countCalls(songCall("freeSong", song)), 1);
}

TEST_F(ControlsTest, SpaceDoesNotPauseARecordingOrAPlayback)
{
    for (int32_t mode : {INPUT_RECORD, INPUT_PLAYBACK}) {
        SCOPED_TRACE(mode);
        currentPlay.trainingMode = true;
        currentPlay.inputMode = mode;
        startOn(floorMap("Alpha"));
        step({KEY_SPACE}, 3);
        // In training back ends the attempt without a question.
        step({KEY_ESC});
        polls = 0;
        EXPECT_EQ(runGame(), kPlayEnded);
        EXPECT_EQ(polls, 4);
        EXPECT_EQ(countCalls(songCall("setSongPaused", song, "1")), 0);
    }
}

// The ENTER that answers "No!" is still down when play goes on, for as long
// as a real key press lasts: it must not count as a new press that turns
// free look back on.
TEST_F(ControlsTest, NoToTheExitQuestionEndsFreeLookWhateverTheAnsweringPressLasts)
{
    for (int held : {1, 2, 5, 12}) {
        SCOPED_TRACE(held);
        script.clear();
        polls = 0;
        startOn(floorMap("Alpha"));
        std::vector<bool> freeLook;
        controls = [&](InputSnapshot&) { freeLook.push_back(currentPlay.freeLook); };
        // Confirm starts held: it toggles free look only after a release.
        step({KEY_ENTER});
        step();
        step({KEY_ENTER});
        step();
        answerExit(false);
        step({KEY_ENTER}, held - 1);
        step({}, 3);
        answerExit(true);
        EXPECT_EQ(runGame(), kPlayEnded);
        controls = nullptr;

        // Free look is seen on from the fourth poll, through the question
        // (polls 5 to 8); from the answer "No!" on it stays off.
        const std::size_t answered = 8;
        ASSERT_EQ(freeLook.size(), answered + std::size_t(held) - 1 + 3 + 5);
        EXPECT_EQ(std::vector<bool>(freeLook.begin(), freeLook.begin() + 4), (std::vector<bool>{0, 0, 0, 1}));
        EXPECT_TRUE(freeLook[answered - 1]);
        for (std::size_t i = answered; i < freeLook.size(); ++i)
            EXPECT_FALSE(freeLook[i]) << "poll " << i + 1;
        EXPECT_EQ(countCalls(songCall("freeSong", song)), 1);
        library.calls.clear();
    }
}

// A map twice as wide as the view; the camera may go from 0 to 320.
TEST_F(ControlsTest, HoldingConfirmPansAFreeCameraAndOtherwiseTheViewStaysOnTheBall)
{
    pomrel::MapFile wide = floorMap("Alpha");
    wide.width = 40;
    for (int32_t c = 20; c < 40; ++c)
        wide.tiles.push_back(tileAt(c, kFloorRow));
    wide.startX = 400;
    startOn(wide);
    currentPlay.trainingMode = true;
    std::vector<int32_t> camX;
    std::vector<float> ballX;
    std::vector<bool> ballAlive;
    controls = [&](InputSnapshot&) {
        camX.push_back(currentPlay.camX);
        ballX.push_back(currentPlay.ball.x);
        ballAlive.push_back(currentPlay.ball.alive);
    };
    // Without free look the view follows the ball while confirm is held.
    step({KEY_ENTER, KEY_RIGHT}, 3);
    step();
    step({KEY_ENTER});
    step({KEY_ENTER, KEY_RIGHT}, 50);
    step({KEY_ENTER});
    step({KEY_ENTER, KEY_LEFT}, 3);
    step();
    step({KEY_ENTER});
    step();
    step({KEY_ESC});
    EXPECT_EQ(runGame(), kPlayEnded);

    // Seen at each poll, before its step: on the ball from the first step
    // to poll 6 (the camera is placed by the first step); free
    // look from poll 5 on; 40 steps of panning reach the right end, where
    // the camera stays; back 6 pixels; on the ball again once free look
    // ends at poll 61.
    ASSERT_EQ(camX.size(), 63u);
    EXPECT_EQ(std::vector<int32_t>(camX.begin() + 1, camX.begin() + 8),
              (std::vector<int32_t>{240, 240, 240, 240, 240, 242, 244}));
    EXPECT_EQ(camX[44], 318);
    EXPECT_EQ(camX[45], 320);
    EXPECT_EQ(camX[56], 320);
    EXPECT_EQ(camX[59], 314);
    EXPECT_EQ(camX[60], 314);
    EXPECT_EQ(camX[61], 240);
    // The arrows moved the camera, not the ball, which rests on the floor
    // all along and could have rolled.
    EXPECT_EQ(ballX[61], 400.0f);
    EXPECT_TRUE(std::all_of(ballAlive.begin(), ballAlive.end(), [](bool alive) { return alive; }));
}

TEST_F(ControlsTest, TrainingRecordsTheSteeringThatAPlaybackRepeats)
{
    currentPlay.trainingMode = true;
    startOn(floorMap("Alpha"));
    // The record action asks for a recording at once.
    step({KEY_RIGHT}, 10);
    step({KEY_F2});
    EXPECT_EQ(runGame(), kRecordRequested);
    EXPECT_EQ(polls, 11);
    EXPECT_TRUE(timerRates.empty());
    EXPECT_EQ(countCalls(songCall("freeSong", song)), 0);

    // Recording: a record request counts only after 30 steps.
    currentPlay.inputMode = INPUT_RECORD;
    currentPlay.recordDelay = 30;
    ASSERT_TRUE(startStage(currentPlay));
    EXPECT_EQ(countCalls("playSample " + std::to_string(kStartSound)), 1);
    step({KEY_RIGHT}, 20);
    step({KEY_LEFT}, 5);
    step({KEY_F2});
    step({KEY_RIGHT, KEY_ENTER}, 3);
    step({KEY_ESC});
    EXPECT_EQ(runGame(), kPlayEnded);
    const float recordedX = currentPlay.ball.x;
    std::vector<uint8_t> expected(20, STEER_RIGHT);
    expected.insert(expected.end(), 5, STEER_LEFT);
    // Nothing while confirm is down.
    expected.insert(expected.end(), 5, STEER_NONE);
    EXPECT_EQ(std::vector<uint8_t>(currentPlay.inputRecord.begin(), currentPlay.inputRecord.begin() + 30), expected);

    // Playback steers from the record, whatever is pressed; F1 and F4 set
    // the speed, and the loop leaves at 60 steps a second.
    currentPlay.inputMode = INPUT_PLAYBACK;
    timerRates.clear();
    ASSERT_TRUE(startStage(currentPlay));
    step({KEY_F1, KEY_LEFT});
    step({KEY_F4});
    step({}, 27);
    step({KEY_ESC});
    EXPECT_EQ(runGame(), kPlayEnded);
    EXPECT_EQ(currentPlay.ball.x, recordedX);
    EXPECT_EQ(timerRates, (std::vector<int>{15, 90, 60}));
}

} // namespace
