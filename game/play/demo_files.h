// Reading and writing demo files ("DEMOS\" + name + ".PDM") for the demo list,
// playback and the name entry.
#pragma once

#include <cstdint>

// What the demo list shows of one demo.
struct DemoInfo {
    DemoInfo() { initDemoInfo(); }
    // Empty texts, no cup, outcome 0.
    void initDemoInfo();

    char mapName[40];
    char timeText[20];
    // The game's cup counter was exactly 1 when the demo was saved.
    bool cupFound;
    // 0 cleared, 1 lost.
    int32_t outcome;
};

// The file name of the demo being played back, for the intro's
// "Playback of " line.
extern char playbackName[80];

// Fills info from the demo file at path; false, leaving info as it was and
// without a message, when the file cannot be opened.
bool readDemoHeader(const char* path, DemoInfo& info);

// Loads the demo at path for playback: its map file into currentMapFile, its
// map name and clear time into currentMap, its steering into the running
// game's record (currentPlay).
// False, with a message box, when the file cannot be opened. What a short
// file lacks plays as no steering.
bool loadDemo(const char* path);

// Writes the attempt just played (the stage's map file, its name and clear
// time, the running game's cup counter and steering record) to path, replacing a file
// that is there. False when the file could not be written.
bool writeDemo(const char* path, int32_t outcome);
