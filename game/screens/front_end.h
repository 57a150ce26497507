// The screens of the front end: the menus between start-up and play, the
// information screens and the title animation. Each runs its own loop and
// returns when the player leaves it.
#pragma once

#include "play/particles.h"

#include <cstdint>

// Main menu entries, in row order.
enum MainMenuChoice { MENU_PLAY, MENU_TRAINING, MENU_DEMO_PLAYBACK, MENU_SETTINGS, MENU_EXTRA, MENU_EXIT };
// New Game menu entries; back gives NEW_GAME_RETURN.
enum NewGameChoice { NEW_GAME, NEW_GAME_CONTINUE, NEW_GAME_RETURN };

int mainMenu();
int newGameMenu();
// The index of an open group to start from, or -1.
int groupPicker();
// Also clears firstTime.
void showFirstTimeHelp();
// Training: the open stages of the loaded set, played one attempt at a time
// (and recorded when the player asks).
void stageSelect();
// Loads the set chosen from "DATA\*.STG".
void stageSetPicker();

void settingsMenu();
void extrasMenu();
void soundTest();
void jukebox();
void statisticsScreen();
// The "About" screen.
void creditsList();
// The same with the sparks in `sparks`, which start as they are.
void creditsList(ParticlePool& sparks);
// Once at start-up; no key skips it.
void titleAnimation();

// The shares of the three causes of death in per cent, as the statistics
// screen last worked them out.
extern int32_t deathShares[3];
