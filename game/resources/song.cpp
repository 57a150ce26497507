// Placeholder until the sound and music wrappers land.
#include "resources/song.h"

#include <cstdio>

Song menuSong, completeSong;

bool Song::loadSong(const char* fileName)
{
    freeSong();
    std::snprintf(name, sizeof name, "%s", fileName);
    return true;
}

void Song::freeSong() { playing = false; }
