// Big lettering for logos and notices, built from the font's own letter
// shapes scaled up, with a colour gradient, a bevel, an outline and a
// drop shadow. The background stays clear (index 0) so that the game
// draws the result masked.
#pragma once

#include "font_glyphs.h"
#include "painter.h"

#include <string>
#include <vector>

namespace assets {

struct LetteringStyle {
    int scale = 4;
    std::vector<ColourStop> fill; // top to bottom of the letters
    Rgb highlight{255, 255, 255}; // top edges
    Rgb lowlight{0, 0, 0};        // bottom edges
    uint8_t outline = kBlack;
    int outlineWidth = 2;
    uint8_t shadow = kBlack;
    int shadowOffset = 3;
};

IndexedImage renderLettering(const FontSource& font, const std::string& text, const LetteringStyle& style);

} // namespace assets
