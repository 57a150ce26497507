// Pictures of the title, the menus' logo, the game-over notice and the
// ending scene, drawn by code.
#pragma once

#include "backdrops.h"
#include "font_glyphs.h"

#include <vector>

namespace assets {

// `ballFrames`: cells of the ball sheet (facing right), used where Pomrel
// himself appears.
std::vector<NamedPicture> drawTitleAndNotices(const FontSource& font, const std::vector<IndexedImage>& ballFrames);
std::vector<NamedPicture> drawEndingScene(const std::vector<IndexedImage>& ballFrames);

} // namespace assets
