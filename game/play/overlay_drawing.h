// What is drawn over the world and the counters: the texts and pictures of
// the stage's state, and the beginners' notes that F1 shows.
#pragma once

#include "play/play_state.h"

#include <allegro.h>

// The stage's title during the intro (with the mode of a training or demo
// attempt below it), the game-over picture, "HURRY UP!!", the "1UP!" popup
// and the free-look mark.
void drawOverlay(const PlayState& s);
// `box` is laid translucently behind the notes, with its top-left at (x, y).
void drawBeginnersNotes(BITMAP* box, int x, int y);
