// "Exit current game?" over the current frame, answered in a two-row list.
#pragma once

#include <allegro.h>

// `box` (the black 160 x 100 box) goes half-translucent behind the question.
// True when the answer is "Yeah!".
bool confirmExit(BITMAP* box);
