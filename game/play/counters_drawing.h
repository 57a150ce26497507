// The four counters across the top of the play screen: gold, cups, balls
// and the stage clock, each an icon followed by "x " and its value.
#pragma once

#include "play/play_globals.h"

void drawCounters(const Progress& progress);
