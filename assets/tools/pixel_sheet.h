// Pictures written as text: each character of a grid is one pixel, and a
// colour table maps characters to palette entries. A source may describe
// several output files; each is a strip of equal cells (animation frames)
// laid side by side.
//
//   colour . clear  k black  o orange9      (pairs: character, colour name)
//   output BITMAP/GENERAL/enemy1.bmp        (starts a picture)
//   cell 16 16                              (cell size of the picture)
//   mirror-row [dx]                         (adds a second row, mirrored and
//                                            moved dx pixels sideways)
//   frame                                   (the next cell-height lines)
//   frame 0 flipx                           (a copy of frame 0, transformed:
//                                            rot90, rot180, rot270, flipx,
//                                            flipy, shift dx dy)
#pragma once

#include "indexed_image.h"

#include <string>
#include <vector>

namespace assets {

class SourceLines;

struct SheetPicture {
    std::string outputPath; // relative to the game folder, with slashes
    IndexedImage image;
    int cellWidth = 0;
    int cellHeight = 0;
    int frameCount = 0;
};

// Throws SourceError with file and line on any mistake.
std::vector<SheetPicture> readPixelSheets(SourceLines& source);

// Whole-cell transforms, also used by code that builds pictures.
IndexedImage rotate90(const IndexedImage& in);
IndexedImage flipX(const IndexedImage& in);
IndexedImage flipY(const IndexedImage& in);
IndexedImage shifted(const IndexedImage& in, int dx, int dy);

} // namespace assets
