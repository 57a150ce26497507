// How a map file's cells and numbers become world pixels and seconds.
#pragma once

#include <cstdint>

inline constexpr int32_t kCellPixels = 16;
// The view is 320 x 240 pixels; the background picture is copied in pieces
// of that size.
inline constexpr int32_t kViewWidth = 320;
inline constexpr int32_t kViewHeight = 240;

// Stored numbers come unchecked from files, so products and sums are taken
// modulo 2^32: any value gives a defined position, and every value that a
// map can sensibly hold gives the plain result.
inline int32_t wrapped(int64_t value) { return static_cast<int32_t>(value); }

inline int32_t cellToPixel(int32_t cell) { return wrapped(int64_t(cell) * kCellPixels); }

// 0, 1, 2 give 90, 120, 150 seconds; other values follow the same line.
inline int32_t timeLimitFor(int32_t timerChoice) { return wrapped(30 * int64_t(timerChoice) + 90); }

inline int32_t backgroundWidthFor(int32_t widthCells) { return wrapped(int64_t(widthCells) * kCellPixels); }

// One more copy than whole views fit, so that a partial view at the right
// end is covered too.
inline int32_t backgroundCopiesFor(int32_t widthCells) { return backgroundWidthFor(widthCells) / kViewWidth + 1; }
