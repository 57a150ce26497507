#include "../game/input_script.h"
#include "demo_fixture.h"

#include "data/demo_files.h"
#include "platform/input.h"
#include "platform/timer.h"
#include "screens/demo_name_entry.h"

#include <vector>

namespace {

class DemoInput : public DemoFolder {
protected:
    // The steering of an attempt, step by step as the play loop takes it.
    static std::vector<Steering> playAttempt(int steps)
    {
        std::vector<Steering> steering;
        rewindInput();
        for (int i = 0; i < steps; ++i) {
            pollInput();
            bool confirm = false, back = false, record = false;
            readButtons(confirm, back, record);
            steering.push_back(steerThisStep(leftPressed(), rightPressed(), confirm));
            ++inputIndex;
        }
        return steering;
    }

    static void saveAs(int key)
    {
        InputScript names;
        names.step();
        names.step({{key}});
        names.step();
        names.step({{KEY_ENTER}});
        saveDemo(pomrel::kDemoCleared);
    }
};

// Input of step i of a made-up attempt: runs of left, right, both, nothing,
// and confirm held over a direction (which pans the camera instead).
Press attemptInput(int i)
{
    switch (i / 7 % 6) {
    case 0: return {{KEY_LEFT}};
    case 1: return {{KEY_RIGHT}};
    case 2: return {{KEY_LEFT, KEY_RIGHT}};
    case 3: return {};
    case 4: return {{KEY_RIGHT, KEY_ENTER}};
    default: return {{}, {0}};
    }
}

} // namespace

// An attempt longer than the record (a full clock and the dying steps) is
// recorded as far as the record goes; played back, it steers the same, step
// for step, whatever is pressed meanwhile, and not at all past the record.
TEST_F(DemoInput, PlaybackRepeatsTheRecordedSteering)
{
    constexpr int kSteps = kInputRecordSize + 98;
    pending::inputMode = pending::INPUT_RECORD;
    std::fill(std::begin(inputRecord), std::end(inputRecord), uint8_t(7));
    std::vector<Steering> recorded;
    {
        InputScript script;
        for (int i = 0; i < kSteps; ++i)
            script.step(attemptInput(i));
        recorded = playAttempt(kSteps);
    }
    EXPECT_EQ(recorded[0], STEER_LEFT);
    EXPECT_EQ(recorded[7], STEER_RIGHT);
    EXPECT_EQ(recorded[14], STEER_LEFT);
    EXPECT_EQ(recorded[21], STEER_NONE);
    EXPECT_EQ(recorded[28], STEER_NONE);
    std::strcpy(pending::currentMapFile, "STAGE02.MAP");
    saveAs(KEY_P);

    std::fill(std::begin(inputRecord), std::end(inputRecord), uint8_t(0));
    pending::currentMapFile[0] = '\0';
    pending::inputMode = pending::INPUT_PLAYBACK;
    ASSERT_TRUE(loadDemo("DEMOS\\P.PDM"));
    EXPECT_STREQ(pending::currentMapFile, "STAGE02.MAP");

    InputScript live;
    live.steps(kSteps, {{KEY_RIGHT}});
    const std::vector<Steering> playedBack = playAttempt(kSteps);
    ASSERT_EQ(playedBack.size(), recorded.size());
    for (int i = 0; i < kSteps; ++i) {
        const Steering expected = i < kInputRecordSize ? recorded[std::size_t(i)] : STEER_NONE;
        if (playedBack[std::size_t(i)] != expected) {
            ADD_FAILURE() << "step " << i;
            break;
        }
    }
}

TEST_F(DemoInput, PlaybackTakesOnlyLeftAndRightFromTheRecord)
{
    pending::inputMode = pending::INPUT_PLAYBACK;
    const uint8_t entries[] = {0, 1, 2, 3, 255};
    std::copy(std::begin(entries), std::end(entries), inputRecord);
    std::vector<Steering> steering;
    for (inputIndex = 0; inputIndex < 5; ++inputIndex)
        steering.push_back(steerThisStep(true, false, false));
    EXPECT_EQ(steering, (std::vector<Steering>{STEER_NONE, STEER_LEFT, STEER_RIGHT, STEER_NONE, STEER_NONE}));
    inputIndex = -1;
    EXPECT_EQ(steerThisStep(true, false, false), STEER_NONE);
}

// A recording starts on a clean record; play and playback leave it alone.
TEST_F(DemoInput, OnlyARecordingClearsTheRecordAtTheStart)
{
    for (auto mode : {pending::INPUT_PLAY, pending::INPUT_PLAYBACK, pending::INPUT_RECORD}) {
        pending::inputMode = mode;
        inputRecord[kInputRecordSize - 1] = STEER_RIGHT;
        inputIndex = 40;
        rewindInput();
        EXPECT_EQ(inputIndex, 0);
        EXPECT_EQ(inputRecord[kInputRecordSize - 1], mode == pending::INPUT_RECORD ? STEER_NONE : STEER_RIGHT);
    }
}

TEST_F(DemoInput, PlayModeStoresNothing)
{
    pending::inputMode = pending::INPUT_PLAY;
    EXPECT_EQ(steerThisStep(false, true, false), STEER_RIGHT);
    EXPECT_EQ(inputRecord[0], STEER_NONE);
}

namespace {

struct TimerCalls {
    static inline std::vector<long> installed;
    static int install(void (*)(), long period)
    {
        installed.push_back(period);
        return 0;
    }
    static void remove(void (*)()) {}
};

} // namespace

TEST_F(DemoInput, PlaybackSpeedKeysRestartTheTimerAtTheirRate)
{
    setTimerInterruptCalls({TimerCalls::install, TimerCalls::remove});
    timerRunning = false;
    startTimer(60);
    TimerCalls::installed.clear();
    pending::inputMode = pending::INPUT_PLAYBACK;
    resetPlaybackSpeed();

    struct Case {
        std::vector<int> keys;
        bool changed;
        int rate;  // of the last restart
    };
    const Case cases[] = {
        {{}, false, 0},
        {{KEY_F3}, false, 0},  // already at 60
        {{KEY_F1}, true, 15},
        {{KEY_F1}, false, 15},  // held: no restart that would drop ticks
        {{KEY_F4, KEY_F2}, true, 30},
        {{KEY_F4}, true, 90},
        {{KEY_F3}, true, 60},
    };
    for (const Case& c : cases) {
        tickCounter = 5;
        currentInput = snapshotOf({c.keys});
        const std::size_t restartsBefore = TimerCalls::installed.size();
        EXPECT_EQ(choosePlaybackSpeed(), c.changed);
        EXPECT_EQ(TimerCalls::installed.size(), restartsBefore + (c.changed ? 1 : 0));
        if (c.changed) {
            EXPECT_EQ(TimerCalls::installed.back(), BPS_TO_TIMER(c.rate));
            EXPECT_EQ(tickCounter.load(), 0);
        }
    }

    pending::inputMode = pending::INPUT_RECORD;
    currentInput = snapshotOf({{KEY_F1}});
    EXPECT_FALSE(choosePlaybackSpeed());

    currentInput = InputSnapshot{};
    tickCounter = 0;
    stopTimer();
    setTimerInterruptCalls({});
}
