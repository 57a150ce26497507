/*
 * Defines the two run-long songs, which stay empty until loaded.
 */
#include "game_songs.h"

Song menuSong;
Song completeSong;
