// Stand-ins for the start-up, main-loop and shutdown steps whose modules are
// still being written. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing, except where noted.
#pragma once

#include <allegro.h>

#include <cstdint>

namespace pending {

// Sound library and sound effects. The stand-in sound library never starts,
// so the game runs silent.
extern bool soundAvailable;
int FSOUND_Init(int mixRate, int maxChannels, unsigned flags);
void FSOUND_Close();
void loadSoundEffects();

struct Song {
    bool playing = false;
    bool loadSong(const char*) { return true; }
    void playSong() { playing = true; }
    void stopSong() { playing = false; }
    void freeSong() { playing = false; }
};
extern Song menuSong;

// Text helpers.
void randomize();

// Stage set, settings and statistics.
bool loadStageSet(const char* name);
void loadSettingsFile();
void saveSettingsFile();
void loadStats();
void saveStats();
struct Statistics {
    int32_t gamesStarted = 0;
};
extern Statistics stats;

// Play.
enum InputMode { INPUT_PLAY };
extern InputMode inputMode;
extern bool trainingMode;
extern bool countStats;
void loadGameGraphics();
bool startGame(int group);
void runGame();
void fadeOut();
void freeMap();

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
