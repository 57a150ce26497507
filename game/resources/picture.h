// Loading of the game's pictures by their stored names ("BITMAP\GENERAL\..."
// in any case).
#pragma once

#include <allegro.h>

#include <string>

// Without a palette: 8-bit builds set theirs from one picture, and every
// other picture is drawn in it. Null when the picture cannot be loaded.
BITMAP* loadPicture(const std::string& name);
