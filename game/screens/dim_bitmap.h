// Half brightness for the pictures behind lists, help and notices.
#pragma once

#include <allegro.h>

#include <string>

// Darkens `b` in place by drawing the black overlay over it at 50 %.
void dimBitmap(BITMAP* b);

// The picture `name` loaded and dimmed; null when it could not be loaded.
BITMAP* loadDimmedPicture(const std::string& name);
