/*
 * Table-driven tests of the front end's choice menus: the main menu, the new-game menu and the
 * group picker. Each case scripts what is down when the menu opens and at each later step, then
 * checks the value the menu returns and the sounds it played, in order. Between cases, only the
 * recorded sound calls and the input script are reset. Set data, the unlock flags and the backdrop
 * scroll carry over between cases and menus, and several tests depend on that.
 */
#include "support/game/front_end_fixture.h"

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

// One scripted run of a menu; `what` labels any failure.
struct MenuCase {
    const char* what;
    // What is down when the menu opens, then in each step.
    std::vector<Press> script;
    // The value the menu call returns for this script.
    int result;
    // Sound names in the order they played; empty means the menu stayed silent.
    std::vector<std::string> sounds;
};

// Makes a step with only these keys down and no joystick buttons; `none` is a step with nothing
// down.
Press keys(const Keys& down) { return Press{down}; }
const Press none{};

// Holds one press for `n` consecutive steps, for testing key repeat.
std::vector<Press> repeated(int n, const Press& p) { return std::vector<Press>(std::size_t(n), p); }

// Joins two scripts. For example, {none} + repeated(8, down) + {none, enter} is 11 steps; `a` is
// taken by value, so the caller's left vector is unchanged.
std::vector<Press> operator+(std::vector<Press> a, const std::vector<Press>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ChoiceMenus : public FrontEndFixture {
protected:
    // Runs each case against `menu` with a fresh script and sound record.
    void runCases(const std::function<int()>& menu, const std::vector<MenuCase>& cases)
    {
        for (const MenuCase& c : cases) {
            // Cleared first so that sounds() reports only this case's sounds.
            library.calls.clear();
            // Every step is queued before menu() runs, and the script goes out of scope at the end
            // of each case.
            InputScript script;
            for (const Press& p : c.script)
                script.step(p);
            EXPECT_EQ(menu(), c.result) << c.what;
            EXPECT_EQ(sounds(), c.sounds) << c.what;
        }
    }
};

} // namespace

TEST_F(ChoiceMenus, MainMenuCursorRepeatWrapAndActions)
{
    const Press down = keys({KEY_DOWN}), up = keys({KEY_UP}), enter = keys({KEY_ENTER});
    // Held-down cases: 8 held steps give one move, and 9 give a second move eight steps after the
    // first. Both results are checked by the returned index, 1 and 2.
    const std::vector<MenuCase> cases = {
        {"two presses of down", {none, down, none, down, none, enter}, 2, {"cursor", "cursor", "gold"}},
        {"up from Play wraps to Exit", {none, up, none, enter}, 5, {"cursor", "gold"}},
        {"down from Exit wraps to Play", {none, up, none, down, none, enter}, 0, {"cursor", "cursor", "gold"}},
        {"held down for 8 steps moves once",
         std::vector{none} + repeated(8, down) + std::vector{none, enter},
         1,
         {"cursor", "gold"}},
        {"held down for 9 steps moves again 8 steps later",
         std::vector{none} + repeated(9, down) + std::vector{none, enter},
         2,
         {"cursor", "cursor", "gold"}},
        {"up and down together go down", {none, keys({KEY_UP, KEY_DOWN}), none, enter}, 1, {"cursor", "gold"}},
        {"left and right do nothing", {none, keys({KEY_LEFT}), none, keys({KEY_RIGHT}), none, enter}, 0, {"gold"}},
        {"back does nothing", {none, keys({KEY_ESC}), none, enter}, 0, {"gold"}},
        {"joystick button 0 confirms", {none, Press{{}, {0}}}, 0, {"gold"}},
        {"confirm held on entry waits for a release; the cursor moves at once",
         {enter, keys({KEY_ENTER, KEY_DOWN}), enter, none, enter},
         1,
         {"cursor", "gold"}},
        {"the record action keeps the flag held",
         {enter, keys({KEY_F2}), enter, down, none, enter},
         1,
         {"cursor", "gold"}},
    };
    runCases(mainMenu, cases);
}

TEST_F(ChoiceMenus, NewGameMenuBackGivesReturnSilently)
{
    const std::vector<MenuCase> cases = {
        {"back", {none, keys({KEY_ESC})}, NEW_GAME_RETURN, {}},
        {"back held on entry waits for a release",
         {keys({KEY_ESC}), keys({KEY_ESC}), none, keys({KEY_ENTER})},
         NEW_GAME,
         {"gold"}},
        {"Continue", {none, keys({KEY_DOWN}), none, keys({KEY_ENTER})}, NEW_GAME_CONTINUE, {"cursor", "gold"}},
        {"Return", {none, keys({KEY_UP}), none, keys({KEY_ENTER})}, NEW_GAME_RETURN, {"cursor", "gold"}},
    };
    runCases(newGameMenu, cases);
}

TEST_F(ChoiceMenus, GroupPickerOffersTheOpenGroupsThenReturn)
{
    const Press down = keys({KEY_DOWN}), up = keys({KEY_UP}), enter = keys({KEY_ENTER});
    // With only the first group open, the picker offers that group (0) and Return (-1), and both
    // ends wrap.
    useStageSet(6, {"Alpha", "Beta", "Gamma"});
    const std::vector<MenuCase> onlyFirst = {
        {"the first group", {none, enter}, 0, {"gold"}},
        {"Return below it", {none, down, none, enter}, -1, {"cursor", "gold"}},
        {"up from the first group is Return", {none, up, none, enter}, -1, {"cursor", "gold"}},
        {"down from Return wraps to the first group",
         {none, down, none, down, none, enter},
         0,
         {"cursor", "cursor", "gold"}},
        {"back", {none, keys({KEY_ESC})}, -1, {}},
    };
    runCases(groupPicker, onlyFirst);

    // Opening group 1 inserts it between group 0 and Return, so one down now selects it.
    groupUnlocked[1] = 1;
    runCases(groupPicker, {{"the second group", {none, down, none, enter}, 1, {"cursor", "gold"}}});

    // Records that open more groups than the set has offer only the set's.
    std::fill_n(groupUnlocked, 10, 1);
    // groupCount caps the choices at two groups even though ten flags are set, so one up from the
    // first group reaches Return and two ups reach group 1.
    groupCount = 2;
    runCases(groupPicker,
             {{"Return follows the set's last group", {none, up, none, enter}, -1, {"cursor", "gold"}},
              {"the set's last group", {none, up, none, up, none, enter}, 1, {"cursor", "cursor", "gold"}}});

    useStageSet(0, {});
    runCases(groupPicker, {{"an empty set offers only Return", {none, enter}, -1, {"gold"}}});
}

TEST_F(ChoiceMenus, HiddenUnlockOpensTheWholeSetOncePerVisit)
{
    // The save is written under DATA/UNLOCK, named after stageSetFileName, so both must exist
    // before the menu runs.
    std::filesystem::create_directories("DATA/UNLOCK");
    std::snprintf(stageSetFileName, sizeof stageSetFileName, "DEFAULT.STG");
    useStageSet(4, {"A", "B"});
    const Press all = keys({KEY_P, KEY_M, KEY_R});
    const std::vector<MenuCase> visit = {
        {"held for many steps",
         std::vector{none} + repeated(30, all) + std::vector{none, keys({KEY_ENTER})},
         0,
         {"teleport", "gold"}},
    };
    runCases(mainMenu, visit);
    EXPECT_EQ(std::vector<int32_t>(stageUnlocked, stageUnlocked + 5), (std::vector<int32_t>{1, 1, 1, 1, 0}));
    EXPECT_EQ(std::vector<int32_t>(groupUnlocked, groupUnlocked + 3), (std::vector<int32_t>{1, 1, 0}));
    // Saved at once: per stage open, cup, all gold; then per group open.
    const std::vector<uint8_t> saved = fileBytes("DATA/UNLOCK/DEFAULT.STG");
    // 4 stages × 3 values + 2 groups = 14 values of 4 bytes each, 56 bytes in all. Stage i's open
    // flag is at byte 12·i, and the two group flags are at bytes 48 and 52.
    ASSERT_EQ(saved.size(), 4u * (4 * 3 + 2));
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(saved[12 * i], 1) << "stage " << i;
    EXPECT_EQ(saved[48], 1);
    EXPECT_EQ(saved[52], 1);

    // The next visit may unlock again.
    runCases(mainMenu, visit);

    // Reloading the set clears the unlocks, so the next check sees only what the partial key
    // combination did.
    useStageSet(4, {"A", "B"});
    runCases(mainMenu, {{"two of the three keys",
                         {none, keys({KEY_P, KEY_M}), keys({KEY_M, KEY_R}), none, keys({KEY_ENTER})},
                         0,
                         {"gold"}}});
    EXPECT_EQ(stageUnlocked[1], 0);
}

TEST_F(ChoiceMenus, BackdropScrollGoesOnFromOneMenuToTheNext)
{
    // menuScrollX is not reset between menus, so the new-game menu continues from the value the
    // main menu left.
    menuScrollX = 318;
    {
        InputScript script;
        script.steps(4);
        script.step({{KEY_ENTER}});
        EXPECT_EQ(mainMenu(), MENU_PLAY);
    }
    // Three steps moved it, wrapping at 320; the deciding step did not.
    EXPECT_EQ(menuScrollX, 1);
    {
        InputScript script;
        script.steps(3);
        script.step({{KEY_ENTER}});
        EXPECT_EQ(newGameMenu(), NEW_GAME);
    }
    EXPECT_EQ(menuScrollX, 3);
}
