// Sound effects and songs as the game sees them. Both wrappers fold in
// whether sound started and the player's two switches, so no screen has to
// test them: with sound not started every operation does nothing and every
// load reports success.
#pragma once

#include "platform/sound_library.h"

// Whether the sound library started; set once at start-up.
extern bool soundAvailable;

// Starts the sound library at 44100 Hz with 32 channels and records the result.
bool startSoundLibrary();
// Frees everything still loaded; safe whether or not sound started.
void closeSoundLibrary();

class Sample {
public:
    // True also when the file did not load (no caller looks) or sound is off.
    bool loadSample(const char* fileName);
    // Passed on even without sound (the library ignores the empty handle).
    void setSampleMaxPlaybacks(int count);
    void playSample();
    void freeSample();

    SampleHandle handle = SampleHandle::none;
    char name[80] = {};
};

class Song {
public:
    bool loadSong(const char* fileName);
    void freeSong();
    // Counts as started even with music off; nothing then sounds.
    void playSong();
    void stopSong();
    void pauseSong();
    void resumeSong();
    void setSongSpeed(float speed);

    // The game's own record; the library is never asked whether it still sounds.
    bool playing = false;
    bool paused = false;
    SongHandle handle = SongHandle::none;
    char name[80] = {};
};
