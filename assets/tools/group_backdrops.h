// Backdrops of the stage groups that have one of their own beyond the
// first four themes, each drawn in its own file.
#pragma once

#include "indexed_image.h"

namespace assets {

// BG07: a storm over the islands.
IndexedImage stormBackdrop();
// BG09: the last light of the day over a forest.
IndexedImage lastLightBackdrop();

} // namespace assets
