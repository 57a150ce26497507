// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace pending {

// Play.
enum InputMode { INPUT_PLAY, INPUT_PLAYBACK, INPUT_RECORD };
extern InputMode inputMode;
extern bool trainingMode;
extern char currentMapFile[80];
// The running game's counters that the demos read.
struct Progress {
    int32_t bonusesTaken = 0;
    int32_t cups = 0;
    int32_t secondsLeft = 0;
    int32_t stepCounter = 0;
};
extern Progress progress;
bool startGame(int group);
bool startStage();
void runGame();
// The picture under the world fades; draw nothing.
void drawWorld();
void drawCounters();

// Front-end screens.
void titleAnimation();
// Runs the frame loop on the cleared screen until ESC and then returns 5,
// the Exit entry.
int mainMenu();
int newGameMenu();
int groupPicker();
void showFirstTimeHelp();
void stageSelect();
void settingsMenu();
void extrasMenu();

} // namespace pending
