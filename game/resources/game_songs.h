// The two songs that live for the whole run: the menu's, loaded after the
// title animation, and the stage-clear tune, loaded with the game graphics.
#pragma once

#include "resources/sound.h"

extern Song menuSong;
extern Song completeSong;
