// The game's main loop: the main menu until Exit, with every game, training
// run, demo and screen that it leads to. Start-up runs before it and
// shutdown after it.
#pragma once

#include <functional>

// What the loop runs for each choice. The game's own screens and play by
// default; tests put stand-ins in their place to follow the loop's path.
struct MainLoopSteps {
    std::function<int()> mainMenu;
    std::function<int()> newGameMenu;
    std::function<int()> groupPicker;
    std::function<void()> showFirstTimeHelp;
    std::function<bool(int group)> startGame;
    std::function<int()> runGame;
    std::function<void()> stageSelect;
    std::function<void()> demoList;
    std::function<void()> settingsMenu;
    std::function<void()> extrasMenu;

    static MainLoopSteps game();
};

void runMainLoop(const MainLoopSteps& steps = MainLoopSteps::game());
