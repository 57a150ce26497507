// Loading of the game's pictures by their stored names ("BITMAP\GENERAL\..."
// in any case).
#pragma once

#include <allegro.h>

#include <string>

// Without a palette: 8-bit builds set theirs from one picture, and every
// other picture is drawn in it. Null when the picture cannot be loaded.
BITMAP* loadPicture(const std::string& name);

// Frees a picture that may be null and clears the pointer, so a second free
// or a stray draw cannot reach it.
void destroyPicture(BITMAP*& picture);
