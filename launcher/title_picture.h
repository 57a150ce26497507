// The launcher's title picture, drawn in code: a ball rolling over a row of
// tiles under a sunset sky, with the game's name in block letters.
#pragma once

#include <QImage>

namespace launcher {

inline constexpr int kTitlePictureWidth = 359;
inline constexpr int kTitlePictureHeight = 126;

// A 24-bit picture of kTitlePictureWidth x kTitlePictureHeight pixels.
QImage makeTitlePicture();

} // namespace launcher
