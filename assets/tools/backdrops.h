// The 320x240 backdrops, drawn by code: each joins up with itself at the
// left and right edges because the menus scroll them sideways and the
// stages repeat them behind wide maps. None uses index 0: backdrops are
// opaque.
#pragma once

#include "indexed_image.h"

#include <string>
#include <vector>

namespace assets {

struct NamedPicture {
    std::string path; // relative to the game folder
    IndexedImage image;
};

std::vector<NamedPicture> drawBackdrops();

} // namespace assets
