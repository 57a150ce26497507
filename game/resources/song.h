// Placeholder until the sound and music wrappers land.
#pragma once

#include <cstdint>

class Song {
public:
    bool loadSong(const char* fileName);
    void freeSong();

    bool playing = false;
    bool paused = false;
    void* handle = nullptr;
    char name[80] = {};
};

extern Song menuSong, completeSong;
