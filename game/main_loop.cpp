#include "main_loop.h"

#include "data/settings.h"
#include "data/statistics.h"
#include "play/game_start.h"
#include "play/play_state.h"
#include "resources/game_songs.h"
#include "screens/demo_list.h"
#include "screens/fades.h"
#include "screens/front_end.h"
#include "screens/play_loop.h"

namespace {

// Every way into play leaves the menu the same way.
void leaveMenuForPlay(bool statistics)
{
    fadeOut();
    menuSong.stopSong();
    countStats = statistics;
}

// A game from the Play menu: New Game from the first group (after the help
// while it is due), Continue from a chosen open group.
void startPlay(const MainLoopSteps& steps, int group, bool offerHelp)
{
    currentPlay.trainingMode = false;
    currentPlay.inputMode = INPUT_PLAY;
    leaveMenuForPlay(true);
    if (offerHelp && firstTime)
        steps.showFirstTimeHelp();
    // A first stage that did not load has been reported by its loader; there
    // is nothing to play, so the player is back in the main menu.
    if (steps.startGame(group))
        steps.runGame();
}

void playMenu(const MainLoopSteps& steps)
{
    for (;;) {
        const int choice = steps.newGameMenu();
        if (choice == NEW_GAME) {
            startPlay(steps, 0, true);
            return;
        }
        if (choice != NEW_GAME_CONTINUE)
            return;
        // Backing out of the group list returns to the Play menu, not the main menu.
        const int group = steps.groupPicker();
        if (group != -1) {
            startPlay(steps, group, false);
            return;
        }
    }
}

} // namespace

MainLoopSteps MainLoopSteps::game()
{
    MainLoopSteps steps;
    steps.mainMenu = ::mainMenu;
    steps.newGameMenu = ::newGameMenu;
    steps.groupPicker = ::groupPicker;
    steps.showFirstTimeHelp = ::showFirstTimeHelp;
    steps.startGame = ::startGame;
    steps.runGame = ::runGame;
    steps.stageSelect = ::stageSelect;
    steps.demoList = ::demoList;
    steps.settingsMenu = ::settingsMenu;
    steps.extrasMenu = ::extrasMenu;
    return steps;
}

void runMainLoop(const MainLoopSteps& steps)
{
    for (;;) {
        if (!menuSong.playing)
            menuSong.playSong();
        switch (steps.mainMenu()) {
        case MENU_PLAY:
            playMenu(steps);
            break;
        case MENU_TRAINING:
            leaveMenuForPlay(true);
            steps.stageSelect();
            break;
        case MENU_DEMO_PLAYBACK:
            leaveMenuForPlay(false);
            steps.demoList();
            break;
        case MENU_SETTINGS:
            steps.settingsMenu();
            break;
        case MENU_EXTRA:
            steps.extrasMenu();
            break;
        case MENU_EXIT:
            return;
        default:
            break;
        }
    }
}
