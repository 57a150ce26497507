/*
 * Holds the name of the next stage's map file, zero-filled at start.
 */
#include "play/play_globals.h"

char currentMapFile[80] = {};
