// The font source (assets/font/glyphs.txt): every glyph of the game's font
// as a pixel grid. Read here into finished glyph pictures; laid out on the
// sheet by pomrel_mkfont and reused for the big lettering of logos.
#pragma once

#include "indexed_image.h"

#include <map>
#include <string>
#include <vector>

namespace assets {

class SourceLines;

struct FontGlyph {
    int code = 0;                   // record code: the character, or 128 + it for a picture
    IndexedImage image;             // glyphHeight tall; its width is the advance
    std::vector<std::string> shape; // text glyphs: the bare grid ('#' ink)
};

struct FontSource {
    int glyphHeight = 0;
    int lineHeight = 0;
    int spaceWidth = 0;
    std::vector<FontGlyph> glyphs; // in file order
    const FontGlyph* find(int code) const;
};

FontSource readFontSource(SourceLines& source);

struct FontSheet {
    IndexedImage sheet;
    struct Placed {
        int code, sx, sy, width;
    };
    std::vector<Placed> records;
};

// Packs the glyphs in rows of `sheetWidth` pixels, one glyph height each.
FontSheet layoutFontSheet(const FontSource& font, int sheetWidth);

// The font file as a data-file-creator source text: the magic, the three
// sizes and one record per glyph.
std::string fontSourceText(const FontSource& font, const FontSheet& sheet);

} // namespace assets
