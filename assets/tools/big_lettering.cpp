/*
 * Renders a string as large bevelled lettering. The font's '#'/'.' letter grids are joined into
 * nine text rows and scaled by style.scale. Each output pixel is then classed as letter, outline
 * or shadow, in that order of priority. Letter pixels take the fill gradient plus a top highlight
 * or bottom lowlight. Outline and shadow pixels get palette indices directly, and every other
 * pixel keeps kClear.
 */
#include "big_lettering.h"

#include <stdexcept>

namespace assets {

IndexedImage renderLettering(const FontSource& font, const std::string& text, const LetteringStyle& style)
{
    // The letters at their own size, one blank column between them.
    std::vector<std::string> rows(9);
    for (char ch : text) {
        if (ch == ' ') {
            // A space adds three blank columns.
            for (auto& r : rows)
                r += "   ";
            continue;
        }
        const FontGlyph* g = font.find(static_cast<unsigned char>(ch));
        // Glyphs without a grid, such as font pictures, cannot be lettered and throw.
        if (!g || g->shape.empty())
            throw std::runtime_error(std::string("no letter shape for '") + ch + "'");
        size_t w = g->shape[0].size();
        for (size_t y = 0; y < rows.size(); ++y) {
            // Only the first nine grid rows are used. Shorter glyphs are padded with '.' to their
            // own width, and one '.' column follows each letter.
            rows[y] += y < g->shape.size() ? g->shape[y] : std::string(w, '.');
            rows[y] += '.';
        }
    }
    // Letters without descenders need no room for them.
    while (!rows.empty() && rows.back().find('#') == std::string::npos)
        rows.pop_back();

    const int s = style.scale;
    // This leaves room on every side for the outline and shadow: with the defaults, 2 + 3 + 1 = 6
    // pixels.
    const int margin = style.outlineWidth + style.shadowOffset + 1;
    const int textW = int(rows[0].size()) * s;
    const int textH = int(rows.size()) * s;
    auto inLetter = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= textW || y >= textH)
            return false;
        // An output pixel maps back to a grid cell. With scale 4, pixel (9, 5) reads row 1, column
        // 2.
        return rows[size_t(y / s)][size_t(x / s)] == '#';
    };

    IndexedImage out(textW + 2 * margin, textH + 2 * margin, kClear);
    Painter painter(out);
    auto nearOutline = [&](int x, int y) {
        // The test covers the (2w + 1)-pixel square around the pixel, so the outline is w pixels
        // thick with square corners.
        for (int dy = -style.outlineWidth; dy <= style.outlineWidth; ++dy)
            for (int dx = -style.outlineWidth; dx <= style.outlineWidth; ++dx)
                if (inLetter(x + dx, y + dy))
                    return true;
        return false;
    };
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int lx = x - margin, ly = y - margin;
            if (inLetter(lx, ly)) {
                Rgb c = gradientAt(style.fill, double(ly) / double(textH - 1));
                // Pixels within two rows below a top edge get the highlight. Only if that fails do
                // pixels within two rows above a bottom edge get the lowlight.
                if (!inLetter(lx, ly - 1) || !inLetter(lx, ly - 2))
                    c = mix(c, style.highlight, 0.55);
                else if (!inLetter(lx, ly + 1) || !inLetter(lx, ly + 2))
                    c = mix(c, style.lowlight, 0.35);
                painter.plot(x, y, c);
            } else if (nearOutline(lx, ly)) {
                out.at(x, y) = style.outline;
            } else if (style.shadowOffset > 0 && nearOutline(lx - style.shadowOffset, ly - style.shadowOffset)) {
                out.at(x, y) = style.shadow;
            }
        }
    }
    return out;
}

} // namespace assets
