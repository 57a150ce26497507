// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace pending {

// Front-end screens.
void titleAnimation();
// Runs the frame loop on the cleared screen until ESC and then returns 5,
// the Exit entry.
int mainMenu();
int newGameMenu();
int groupPicker();
void showFirstTimeHelp();
void stageSelect();
void demoList();
void settingsMenu();
void extrasMenu();

} // namespace pending
