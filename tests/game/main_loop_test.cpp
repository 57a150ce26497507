#include "support/game/front_end_fixture.h"

#include "main_loop.h"
#include "play/play_state.h"

#include <deque>

namespace {

// The main loop with every screen and the game replaced by stand-ins that
// give scripted results and write down, in order, what ran.
class MainLoop : public FrontEndFixture {
protected:
    MainLoopSteps scriptedSteps()
    {
        MainLoopSteps steps;
        steps.mainMenu = [this] {
            trace.push_back(menuSong.playing ? "main (song on)" : "main (song off)");
            return next(mainResults);
        };
        steps.newGameMenu = [this] {
            trace.push_back("new game");
            return next(newGameResults);
        };
        steps.groupPicker = [this] {
            trace.push_back("groups");
            return next(groupResults);
        };
        steps.showFirstTimeHelp = [this] {
            trace.push_back("help");
            firstTime = false;
        };
        steps.startGame = [this](int group) {
            trace.push_back("start " + std::to_string(group) + (countStats ? " counted" : ""));
            return startSucceeds;
        };
        steps.runGame = [this] {
            trace.push_back("run");
            return 0;
        };
        steps.stageSelect = [this] { trace.push_back(countStats ? "training counted" : "training"); };
        steps.demoList = [this] { trace.push_back(countStats ? "demos counted" : "demos"); };
        steps.settingsMenu = [this] { trace.push_back("settings"); };
        steps.extrasMenu = [this] { trace.push_back("extras"); };
        return steps;
    }

    std::vector<std::string> run()
    {
        InputScript ticks; // for the fades
        runMainLoop(scriptedSteps());
        return trace;
    }

    static int next(std::deque<int>& results)
    {
        if (results.empty())
            throw std::runtime_error("a screen ran more often than scripted");
        const int r = results.front();
        results.pop_front();
        return r;
    }

    std::deque<int> mainResults, newGameResults, groupResults;
    bool startSucceeds = true;
    std::vector<std::string> trace;
};

} // namespace

TEST_F(MainLoop, BackingOutOfTheGroupListShowsTheNewGameMenuAgain)
{
    mainResults = {MENU_PLAY, MENU_EXIT};
    newGameResults = {NEW_GAME_CONTINUE, NEW_GAME_CONTINUE, NEW_GAME_RETURN};
    groupResults = {-1, -1};
    EXPECT_EQ(run(), (std::vector<std::string>{"main (song on)", "new game", "groups", "new game", "groups", "new game",
                                               "main (song on)"}));
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"playSong"}));
}

TEST_F(MainLoop, FirstTimeHelpComesBeforeTheFirstNewGameOnlyAndNeverOnContinue)
{
    mainResults = {MENU_PLAY, MENU_PLAY, MENU_PLAY, MENU_EXIT};
    newGameResults = {NEW_GAME_CONTINUE, NEW_GAME, NEW_GAME};
    groupResults = {2};
    EXPECT_EQ(run(),
              (std::vector<std::string>{"main (song on)", "new game", "groups", "start 2 counted", "run",
                                        "main (song on)", "new game", "help", "start 0 counted", "run",
                                        "main (song on)", "new game", "start 0 counted", "run", "main (song on)"}));
    EXPECT_FALSE(firstTime);
}

TEST_F(MainLoop, EveryWayIntoPlayStopsTheMenuSongWhichStartsAgainBeforeTheNextMenu)
{
    firstTime = false;
    mainResults = {MENU_TRAINING, MENU_DEMO_PLAYBACK, MENU_PLAY, MENU_SETTINGS, MENU_EXTRA, 9, MENU_EXIT};
    newGameResults = {NEW_GAME};
    EXPECT_EQ(run(),
              (std::vector<std::string>{"main (song on)", "training counted", "main (song on)", "demos",
                                        "main (song on)", "new game", "start 0 counted", "run", "main (song on)",
                                        "settings", "main (song on)", "extras", "main (song on)", "main (song on)"}));
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"playSong", "stopSong", "playSong", "stopSong", "playSong",
                                                         "stopSong", "playSong"}));
    EXPECT_FALSE(currentPlay.trainingMode);
    EXPECT_EQ(currentPlay.inputMode, INPUT_PLAY);
}

TEST_F(MainLoop, AFirstStageThatDoesNotLoadIsNotPlayed)
{
    firstTime = false;
    startSucceeds = false;
    mainResults = {MENU_PLAY, MENU_EXIT};
    newGameResults = {NEW_GAME};
    EXPECT_EQ(run(), (std::vector<std::string>{"main (song on)", "new game", "start 0 counted", "main (song on)"}));
}

// The real menus, played with the keys: the ENTER that chose each entry is
// still down when the next menu opens, where it counts only after a release
// but the cursor keys work at once.
TEST_F(MainLoop, ContinueAndBackWithTheRealMenus)
{
    InputScript script;
    script.step();                        // main menu opens
    script.step({{KEY_ENTER}});           // Play
    script.step({{KEY_ENTER}});           // New Game menu opens
    script.step({{KEY_ENTER, KEY_DOWN}}); // on Continue at once
    script.step();
    script.step({{KEY_ENTER}}); // Continue
    script.step({{KEY_ENTER}}); // the group list opens (only "Return")
    script.step();
    script.step({{KEY_ESC}}); // back
    script.step({{KEY_ESC}}); // the New Game menu opens again
    script.step({{KEY_ESC, KEY_DOWN}});
    script.step({{KEY_DOWN}});
    script.step();
    script.step({{KEY_DOWN}}); // on Return
    script.step();
    script.step({{KEY_ENTER}}); // Return
    script.step();              // main menu opens
    tap(script, {KEY_UP});      // on Exit
    script.step({{KEY_ENTER}});
    runMainLoop();
    EXPECT_EQ(sounds(),
              (std::vector<std::string>{"gold", "cursor", "gold", "cursor", "cursor", "gold", "cursor", "gold"}));
    // Nothing was played, so the menu song never stopped.
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"playSong"}));
}
