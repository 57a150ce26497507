// Loading of the game's pictures by their stored names ("BITMAP\GENERAL\..."
// in any case).
#pragma once

#include "common/picture_budget.h"

#include <allegro.h>

#include <string>

// Null when the picture cannot be loaded: the file is missing, its name
// leads out of the game folder, it is not a regular file, or it is not a
// BMP that passes the header check (logged with the file's name). Without a
// palette argument the picture's own palette is dropped: 8-bit builds set
// theirs from one picture, and every other picture is drawn in it.
BITMAP* loadPicture(const std::string& name, RGB* palette = nullptr);

// As loadPicture, and also null (logged with the file's name) when its
// header claims more pixels than the budget has left; a picture that passes
// takes its pixels from the budget before it is decoded.
BITMAP* loadPicture(const std::string& name, pomrel::PixelBudget& budget);

// Frees a picture that may be null and clears the pointer, so a second free
// or a stray draw cannot reach it.
void destroyPicture(BITMAP*& picture);
