// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace pending {

// Stage set.
bool loadStageSet(const char* name);

// Play.
enum InputMode { INPUT_PLAY };
extern InputMode inputMode;
extern bool trainingMode;
// Makes only the overlay that the fades draw with.
void loadGameGraphics();
bool startGame(int group);
void runGame();
// Frees only the overlay.
void freeMap();
// The picture under the world fades; draw nothing.
void drawWorld();
void drawCounters();

// Fades: the black overlay the fades and the ending's darkening draw over the
// picture (made by loadGameGraphics), and the translucent drawing they use,
// which in 8-bit builds goes through the translucency table. The stand-in
// draws as the real one will; the overlay stays null until the real
// loadGameGraphics makes it, so nothing darkens meanwhile.
extern BITMAP* overlayBitmap;
void drawTranslucent(BITMAP* target, BITMAP* sprite, int x, int y, int alpha);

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
