/*
 * Tests of Menu::runMenu driven by an InputScript. Each test fills a menu, queues steps with the
 * keys or joystick buttons held in each, and checks the returned value, the cursor position and
 * the sounds recorded in library.calls. runMenu consumes one scripted step per poll and returns in
 * the step that decides. The cases cover key repeat timing, wrapping and scrolling, actions held
 * when the menu opens, the order of delete, back and confirm, tick timing and menus with nothing
 * to pick.
 */
#include "menu_fixture.h"
#include "support/platform/input_script.h"

namespace {

class RunMenu : public MenuFixture {};

// Steps of a script: which keys are down in each.
using Keys = std::vector<int>;

struct RepeatCase {
    const char* what;
    std::vector<std::pair<int, Keys>> runs; // n steps with these keys down
    // Serves as both the expected result and the expected number of cursor sounds, because every
    // case starts on entry 0 and only moves down. For example, 20 steps of DOWN move at step 1, at
    // step 17 (16 later) and at step 20 (3 later), which gives 3.
    int moves;
};

} // namespace

// A held direction moves at once, 16 steps later, then every 3 steps.
TEST_F(RunMenu, HeldDirectionsRepeatAfterSixteenStepsThenEveryThree)
{
    const RepeatCase cases[] = {
        {"one step", {{1, {KEY_DOWN}}}, 1},
        {"sixteen steps", {{16, {KEY_DOWN}}}, 1},
        {"seventeen steps", {{17, {KEY_DOWN}}}, 2},
        {"nineteen steps", {{19, {KEY_DOWN}}}, 2},
        {"twenty steps", {{20, {KEY_DOWN}}}, 3},
        {"twenty-six steps", {{26, {KEY_DOWN}}}, 5},
        {"right counts as down", {{17, {KEY_RIGHT}}}, 2},
        {"a new press after a release moves at once", {{1, {KEY_DOWN}}, {1, {}}, {1, {KEY_DOWN}}}, 2},
        {"a new press while confirm stays down repeats after 3",
         {{1, {KEY_DOWN, KEY_ENTER}}, {1, {KEY_ENTER}}, {4, {KEY_DOWN, KEY_ENTER}}},
         3},
        {"after releasing everything the first delay is 16 again", {{1, {KEY_DOWN}}, {1, {}}, {4, {KEY_DOWN}}}, 2},
        {"F2 does not keep the first delay away", {{1, {KEY_DOWN, KEY_F2}}, {1, {KEY_F2}}, {4, {KEY_DOWN, KEY_F2}}}, 2},
    };
    for (const RepeatCase& c : cases) {
        // The fixture lives across the whole loop, so the sounds of the previous case must be
        // dropped before cursorSounds() counts this one.
        library.calls.clear();
        Menu menu;
        // Thirty entries is more than the five moves of the longest case, so the cursor never
        // wraps and the returned value equals the number of moves.
        fill(menu, 30);
        InputScript script;
        for (const auto& [n, keys] : c.runs)
            script.steps(n, {keys});
        // The empty step releases every key. This clears the held-at-open rule for the case that
        // opens with ENTER down, so the next ENTER confirms.
        script.step();
        script.step({{KEY_ENTER}});
        EXPECT_EQ(menu.runMenu(40, 40), c.moves) << c.what;
        EXPECT_EQ(cursorSounds(), c.moves) << c.what;
    }
}

// With 5 entries and 3 visible rows, UP from entry 0 wraps to entry 4 and scrolls top to 2 (row
// 2). LEFT then moves to entry 3, which is row 1 under the same top, so the result is 3.
TEST_F(RunMenu, UpAndLeftMoveBackAndWrapToTheBottomOfTheList)
{
    Menu menu;
    fill(menu, 5);
    menu.visibleRows = 3;
    InputScript script;
    script.step({{KEY_UP}});
    // The release between the two directions makes LEFT a fresh press that moves at once, instead
    // of waiting out the 16-step delay.
    script.step();
    script.step({{KEY_LEFT}});
    script.step();
    script.step({{KEY_ENTER}});
    EXPECT_EQ(menu.runMenu(40, 40), 3);
    EXPECT_EQ(menu.top, 2);
    EXPECT_EQ(menu.row, 1);
    EXPECT_EQ(cursorSounds(), 2);

    // The position is kept for the next run.
    InputScript again;
    again.step({{KEY_DOWN}});
    again.step();
    again.step({{KEY_ENTER}});
    EXPECT_EQ(menu.runMenu(40, 40), 4);
}

// Each case opens with a key or button already down. An action only counts once every key has been
// up for a step. A held direction still moves the cursor but keeps the wait going, while F2 counts
// as released. In the second list of a Press, button 1 acts as back and button 0 acts as confirm.
TEST_F(RunMenu, ActionsHeldWhenTheMenuOpensWaitUntilEverythingIsReleased)
{
    struct Case {
        const char* what;
        std::vector<Press> steps;
        int result;
    } cases[] = {
        {"confirm held", {{{KEY_ENTER}}, {{KEY_ENTER}}, {}, {{KEY_ENTER}}}, 0},
        {"back held", {{{KEY_ESC}}, {}, {{KEY_ESC}}}, -1},
        {"a direction keeps the flag", {{{KEY_ENTER}}, {{KEY_DOWN}}, {{KEY_ENTER}}, {}, {{KEY_ENTER}}}, 1},
        {"F2 does not keep the flag", {{{KEY_ENTER}}, {{KEY_F2}}, {{KEY_ENTER}}}, 0},
        {"F2 does not confirm", {{}, {{KEY_F2}}, {}, {{KEY_ENTER}}}, 0},
        {"joystick back held", {{{}, {1}}, {}, {{}, {1}}}, -1},
        {"joystick confirm", {{}, {{}, {0}}}, 0},
    };
    for (const Case& c : cases) {
        Menu menu;
        fill(menu, 3);
        InputScript script;
        for (const Press& press : c.steps)
            script.step(press);
        EXPECT_EQ(menu.runMenu(40, 40), c.result) << c.what;
        // Decided in the last scripted step, not before.
        EXPECT_EQ(script.polls, int(c.steps.size())) << c.what;
    }
}

// In a step with several keys, the order is: a direction moves first, then DEL if the menu is
// deletable (-2), then back (-1), then confirm (the entry's value). DEL is not held back by the
// held-at-open rule.
TEST_F(RunMenu, DeleteWinsOverBackAndBackOverConfirmAfterTheCursorMoves)
{
    struct Case {
        const char* what;
        bool deletable;
        std::vector<Keys> steps;
        int result;
        int selected;
    } cases[] = {
        {"DEL at once, not under the held rule", true, {{KEY_DEL, KEY_ENTER}}, -2, 0},
        {"DEL, back and confirm together", true, {{}, {KEY_DEL, KEY_ESC, KEY_ENTER}}, -2, 0},
        {"DEL ignored where not deletable", false, {{}, {KEY_DEL, KEY_ENTER}}, 0, 0},
        {"back and confirm together", false, {{}, {KEY_ESC, KEY_ENTER}}, -1, 0},
        {"a move in the same step comes first", true, {{KEY_DOWN, KEY_DEL}}, -2, 1},
        {"a move before confirm", false, {{}, {KEY_DOWN, KEY_ENTER}}, 1, 1},
    };
    for (const Case& c : cases) {
        library.calls.clear();
        Menu menu;
        fill(menu, 3);
        menu.deletable = c.deletable;
        InputScript script;
        for (const Keys& keys : c.steps)
            script.step({keys});
        EXPECT_EQ(menu.runMenu(40, 40), c.result) << c.what;
        EXPECT_EQ(menu.selected, c.selected) << c.what;
        // Only the cursor sounds; the caller plays what fits the result.
        EXPECT_EQ(int(library.calls.size()), c.selected) << c.what;
    }
}

TEST_F(RunMenu, TheDecidingStepLeavesItsTickPending)
{
    Menu menu;
    fill(menu, 3);
    // Per the comment below, the script delivers one frame before any tick and then five ticks.
    InputScript script(5);
    script.step();
    script.step({{KEY_DOWN}});
    script.step({{KEY_ENTER}});
    EXPECT_EQ(menu.runMenu(40, 40), 1);
    // One frame before any tick, then five ticks: two steps ran to their end.
    EXPECT_EQ(script.frames, 1);
    // The two steps before ENTER each consume a tick, and the deciding step consumes none, so 5 −
    // 2 = 3 ticks remain.
    EXPECT_EQ(tickCounter.load(), 3);
}

TEST_F(RunMenu, NoSelectableEntryReturnsBackAtOnce)
{
    // The script is in place only so that any frame drawn would be counted; neither menu should
    // draw one.
    InputScript script;
    Menu empty;
    EXPECT_EQ(empty.runMenu(40, 40), -1);
    Menu none;
    // All three entries are filled as unselectable, so this menu, like the empty one, returns -1
    // straight away.
    fill(none, 3, {0, 1, 2});
    EXPECT_EQ(none.runMenu(40, 40), -1);
    EXPECT_EQ(script.frames, 0);
}
