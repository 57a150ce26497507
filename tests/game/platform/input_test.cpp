/*
 * Checks how an input snapshot turns into game controls. Arrow keys and the stick give the same
 * four directions, and ENTER, ESC, F2 and joystick buttons 0 to 2 map to confirm, back and record.
 * HeldFlag with readActionPresses keeps a press that began earlier from acting until all three
 * actions are up. Each case writes currentInput directly or through snapshotOf; only the
 * screen-start check steps an InputScript.
 */
#include "platform/held_flag.h"
#include "platform/input.h"
#include "support/game/game_state_test.h"
#include "support/platform/input_script.h"

#include <gtest/gtest.h>

namespace {

struct Directions {
    bool up, down, left, right;
    bool operator==(const Directions&) const = default;
};

// Reads the four direction queries at once, so one comparison checks them all.
Directions directionsNow() { return {upPressed(), downPressed(), leftPressed(), rightPressed()}; }

class InputTest : public GameStateTest<> {};

} // namespace

TEST_F(InputTest, DirectionsComeFromArrowKeysAndStickAlike)
{
    const struct {
        const char* name;
        void (*set)(InputSnapshot&);
        Directions expected;
    } cases[] = {
        {"nothing", [](InputSnapshot&) {}, {false, false, false, false}},
        {"KEY_UP", [](InputSnapshot& s) { s.keys[KEY_UP] = true; }, {true, false, false, false}},
        {"KEY_DOWN", [](InputSnapshot& s) { s.keys[KEY_DOWN] = true; }, {false, true, false, false}},
        {"KEY_LEFT", [](InputSnapshot& s) { s.keys[KEY_LEFT] = true; }, {false, false, true, false}},
        {"KEY_RIGHT", [](InputSnapshot& s) { s.keys[KEY_RIGHT] = true; }, {false, false, false, true}},
        {"stick up", [](InputSnapshot& s) { s.stickUp = true; }, {true, false, false, false}},
        {"stick down", [](InputSnapshot& s) { s.stickDown = true; }, {false, true, false, false}},
        {"stick left", [](InputSnapshot& s) { s.stickLeft = true; }, {false, false, true, false}},
        {"stick right", [](InputSnapshot& s) { s.stickRight = true; }, {false, false, false, true}},
        {"stick left + KEY_RIGHT",
         [](InputSnapshot& s) {
             // The stick and the keys both report, so left from the stick and right from the
             // keyboard show together.
             s.stickLeft = true;
             s.keys[KEY_RIGHT] = true;
         },
         {false, false, true, true}},
        {"ENTER is no direction", [](InputSnapshot& s) { s.keys[KEY_ENTER] = true; }, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so one case's presses never leak into the next.
        currentInput = InputSnapshot{};
        c.set(currentInput);
        EXPECT_EQ(directionsNow(), c.expected) << c.name;
    }
}

TEST_F(InputTest, EveryKeyAndButtonMapsToItsAction)
{
    // The any field is what anyButton returns: -1 when nothing counts, 1 for any of the three
    // action keys, and the button number for a joystick button. A button wins over a key, so ENTER
    // plus button 3 gives 3.
    const struct {
        Press press;
        bool confirm, back, record;
        int32_t any;
    } cases[] = {
        {{}, false, false, false, -1},
        {{{KEY_ENTER}}, true, false, false, 1},
        {{{KEY_ESC}}, false, true, false, 1},
        {{{KEY_F2}}, false, false, true, 1},
        {{{}, {0}}, true, false, false, 0},
        {{{}, {1}}, false, true, false, 1},
        {{{}, {2}}, false, false, true, 2},
        {{{}, {5}}, false, false, false, 5},
        {{{}, {31}}, false, false, false, 31},
        // The joystick is asked first.
        {{{KEY_ENTER}, {3}}, true, false, false, 3},
        {{{KEY_ESC, KEY_F2}, {}}, false, true, true, 1},
        // Only the three action keys are buttons.
        {{{KEY_F1}}, false, false, false, -1},
        {{{KEY_F3}}, false, false, false, -1},
        {{{KEY_F4}}, false, false, false, -1},
        {{{KEY_SPACE}}, false, false, false, -1},
        {{{KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}}, false, false, false, -1},
    };
    for (const auto& c : cases) {
        currentInput = snapshotOf(c.press);
        bool confirm = false, back = false, record = false;
        readButtons(confirm, back, record);
        const std::string what =
            ::testing::PrintToString(c.press.keys) + " / " + ::testing::PrintToString(c.press.buttons);
        EXPECT_EQ(confirm, c.confirm) << what;
        EXPECT_EQ(back, c.back) << what;
        EXPECT_EQ(record, c.record) << what;
        EXPECT_EQ(anyButton(), c.any) << what;
    }
}

TEST_F(InputTest, ScreenStartIsHeldOnlyWhenAButtonIsDown)
{
    {
        InputScript script;
        script.step({{KEY_ENTER}});
        // A screen starts held when an action is already down, and it reads the input once to find
        // out.
        EXPECT_TRUE(HeldFlag::atScreenStart().held());
        EXPECT_EQ(script.polls, 1);
    }
    {
        InputScript script;
        script.step({{KEY_UP}});
        EXPECT_FALSE(HeldFlag::atScreenStart().held());
    }
}

TEST_F(InputTest, HeldActionsCountOnlyAfterAllThreeWereUpForAStep)
{
    // Starts held, as after a screen that was left with ENTER still down.
    HeldFlag held(true);
    // Step by step: what is down, what counts.
    const struct {
        Press press;
        bool confirm, back;
        bool actOnIt;
    } steps[] = {
        {{{KEY_ENTER}}, false, false, false},        // still down from the previous screen
        {{{KEY_F2}}, false, false, false},           // the third action keeps the flag
        {{{KEY_LEFT}}, false, false, false},         // a direction does not: the flag clears here
        {{{KEY_ESC}}, false, true, false},           // back counts; this screen ignores it
        {{{KEY_ESC, KEY_ENTER}}, true, false, true}, // confirm beats back
        {{{KEY_ENTER}}, false, false, false},        // holding never repeats
        {{}, false, false, false},
        {{{}, {1}}, false, true, true},
        {{{}, {0}}, false, false, false}, // acted on back, buttons never let go
        {{}, false, false, false},
        {{{}, {0}}, true, false, false},
    };
    int n = 0;
    for (const auto& s : steps) {
        currentInput = snapshotOf(s.press);
        // Reports confirm over back when both are down, and nothing while held. A reported press
        // leaves the flag as it was until the caller sets it, which is why back at step 3 does not
        // block confirm at step 4.
        const ActionPresses presses = readActionPresses(held);
        EXPECT_EQ(presses.confirm, s.confirm) << "step " << n;
        EXPECT_EQ(presses.back, s.back) << "step " << n;
        // set() stands for the screen acting on the press. The same buttons count again only after
        // a step with all three up, as steps 8 to 10 show.
        if (s.actOnIt)
            held.set();
        ++n;
    }
}
