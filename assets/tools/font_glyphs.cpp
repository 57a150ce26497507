/*
 * Reads the font description line by line into a FontSource, packs its glyph pictures into one
 * sheet and writes the matching font record text. readFontSource keeps running settings (row ink
 * colours, shadow colour, the picture colour key) that apply to every glyph after them, so their
 * order in the file matters. Each text glyph becomes an ink image with a one-pixel drop shadow and
 * keeps its grid for big lettering. Pictures are coloured through the key and stored under code
 * 128 plus their character. layoutFontSheet places the glyphs in file order, and fontSourceText
 * lists the same records with their sheet positions.
 */
#include "font_glyphs.h"

#include "palette.h"
#include "text_source.h"

#include <cctype>
#include <sstream>

namespace assets {

const FontGlyph* FontSource::find(int code) const
{
    // This is a linear search. addGlyph keeps codes unique, so the first match is the only one.
    for (const FontGlyph& g : glyphs)
        if (g.code == code)
            return &g;
    return nullptr;
}

namespace {

std::vector<std::string> readGrid(SourceLines& source)
{
    std::vector<std::string> rows;
    std::string row;
    // A grid ends at the first empty line or at the end of input, and that blank line is consumed.
    while (source.next(row) && !row.empty())
        rows.push_back(row);
    if (rows.empty())
        source.fail("a glyph needs a grid");
    // Every row must match the first in length, because the glyph width is taken from rows[0].
    for (const std::string& r : rows)
        if (r.size() != rows[0].size())
            source.fail("grid rows differ in length");
    return rows;
}

void addShadow(IndexedImage& image, const IndexedImage& ink, uint8_t shadow)
{
    // It reads the untouched ink copy, so new shadow pixels never cast shadows of their own. It
    // writes only to clear pixels one step down and right, so shadow never covers ink, and pixels
    // that fall outside the image are dropped.
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            if (ink.at(x, y) != kClear && image.contains(x + 1, y + 1) && image.at(x + 1, y + 1) == kClear)
                image.at(x + 1, y + 1) = shadow;
}

} // namespace

FontSource readFontSource(SourceLines& source)
{
    FontSource font;
    // This holds one colour per glyph row, top to bottom, from the latest ink line. A glyph may
    // not have more rows than this list.
    std::vector<uint8_t> ink;
    uint8_t shadow = kBlack;
    // This is the key for picture grids. Later colour lines add or replace single keys, and the
    // key is never cleared.
    std::map<char, uint8_t> colours;

    auto colourOf = [&](const std::string& name) {
        auto c = namedColour(name);
        if (!c)
            source.fail("unknown colour " + name);
        return *c;
    };
    auto characterAfter = [&](const std::string& line, size_t keywordLength) -> int {
        // The keyword needs a space right after it and one more character. For "glyph A", line[6]
        // is 'A', code 65. The character is taken from the raw line, not from the split words.
        if (line.size() < keywordLength + 2 || line[keywordLength] != ' ')
            source.fail("expected one character after the keyword");
        return static_cast<unsigned char>(line[keywordLength + 1]);
    };
    auto addGlyph = [&](FontGlyph g) {
        // Codes are compared as stored, so a picture of 'A' (code 193) does not clash with the
        // glyph 'A' (code 65).
        for (const FontGlyph& other : font.glyphs)
            if (other.code == g.code)
                source.fail("glyph defined twice");
        font.glyphs.push_back(std::move(g));
    };

    std::string line;
    while (source.next(line)) {
        if (isBlankOrComment(line))
            continue;
        std::vector<std::string> w = splitWords(line);
        try {
            if (w[0] == "height")
                font.glyphHeight = parseInt(w.at(1));
            else if (w[0] == "line")
                font.lineHeight = parseInt(w.at(1));
            else if (w[0] == "space")
                font.spaceWidth = parseInt(w.at(1));
            else if (w[0] == "ink") {
                ink.clear();
                for (size_t i = 1; i < w.size(); ++i)
                    ink.push_back(colourOf(w[i]));
            } else if (w[0] == "shadow")
                shadow = colourOf(w.at(1));
            else if (w[0] == "colour" || w[0] == "color") {
                // The keyword plus pairs makes an odd word count of at least 3. For example,
                // "colour r red g green" has 5 words.
                if (w.size() < 3 || w.size() % 2 == 0)
                    source.fail("colour takes pairs of a character and a colour name");
                for (size_t i = 1; i + 1 < w.size(); i += 2) {
                    if (w[i].size() != 1)
                        source.fail("colour key must be one character");
                    colours[w[i][0]] = colourOf(w[i + 1]);
                }
            } else if (w[0] == "glyph") {
                int ch = characterAfter(line, 5);
                if (font.glyphHeight <= 0)
                    source.fail("height must come before the glyphs");
                std::vector<std::string> rows = readGrid(source);
                // A glyph needs one spare row for its shadow, so with height 10 it may have at
                // most 9 rows.
                if (int(rows.size()) + 1 > font.glyphHeight || rows.size() > ink.size())
                    source.fail("glyph taller than the font");
                FontGlyph g;
                g.code = ch;
                g.shape = rows;
                int width = int(rows[0].size());
                // The extra column and the rows below the grid stay clear to hold the shadow. The
                // image width, one more than the grid, is the advance.
                IndexedImage inkOnly(width + 1, font.glyphHeight, kClear);
                for (int y = 0; y < int(rows.size()); ++y)
                    for (int x = 0; x < width; ++x) {
                        char c = rows[size_t(y)][size_t(x)];
                        // Each ink pixel takes the colour of its row, so the ink list shades the
                        // glyph from top to bottom.
                        if (c == '#')
                            inkOnly.at(x, y) = ink[size_t(y)];
                        else if (c != '.')
                            source.fail(std::string("text glyphs use only '#' and '.', not '") + c + "'");
                    }
                g.image = inkOnly;
                addShadow(g.image, inkOnly, shadow);
                addGlyph(std::move(g));
            } else if (w[0] == "picture") {
                int ch = characterAfter(line, 7);
                // An optional "shadow" word after the character adds one column and one row of
                // room for the shadow.
                bool withShadow = w.size() > 2 && w[2] == "shadow";
                std::vector<std::string> rows = readGrid(source);
                int extra = withShadow ? 1 : 0;
                if (int(rows.size()) + extra > font.glyphHeight)
                    source.fail("picture taller than the font");
                int width = int(rows[0].size());
                IndexedImage art(width + extra, font.glyphHeight, kClear);
                for (int y = 0; y < int(rows.size()); ++y)
                    for (int x = 0; x < width; ++x) {
                        auto it = colours.find(rows[size_t(y)][size_t(x)]);
                        if (it == colours.end())
                            source.fail(std::string("no colour for character '") + rows[size_t(y)][size_t(x)] + "'");
                        art.at(x, y) = it->second;
                    }
                FontGlyph g;
                // Picture 'A' becomes 128 + 65 = 193. No grid is kept, so pictures cannot be used
                // for big lettering.
                g.code = 128 + ch;
                g.image = art;
                if (withShadow)
                    addShadow(g.image, art, shadow);
                addGlyph(std::move(g));
            } else {
                source.fail("unknown line: " + w[0]);
            }
        } catch (const std::out_of_range&) {
            source.fail(w[0] + " needs a value");
        } catch (const std::invalid_argument& e) {
            // Parse errors are reported with their own message.
            source.fail(e.what());
        }
    }
    // All three sizes must be positive by the end of the file, whichever line set them.
    if (font.glyphHeight <= 0 || font.lineHeight <= 0 || font.spaceWidth <= 0)
        source.fail("height, line and space must be set");
    return font;
}

FontSheet layoutFontSheet(const FontSource& font, int sheetWidth)
{
    FontSheet out;
    int x = 0, y = 0;
    for (const FontGlyph& g : font.glyphs) {
        // When a glyph would pass the right edge, it starts a new row one glyph height lower. With
        // width 256 and 10-pixel glyphs, 25 fit on a row and the 26th starts at y = glyphHeight.
        if (x + g.image.width > sheetWidth) {
            x = 0;
            y += font.glyphHeight;
        }
        out.records.push_back({g.code, x, y, g.image.width});
        x += g.image.width;
    }
    // The sheet is only as tall as the rows used. records lines up with glyphs index by index,
    // which the blit loop relies on.
    out.sheet = IndexedImage(sheetWidth, y + font.glyphHeight, kClear);
    for (size_t i = 0; i < font.glyphs.size(); ++i)
        out.sheet.blit(font.glyphs[i].image, out.records[i].sx, out.records[i].sy);
    return out;
}

std::string fontSourceText(const FontSource& font, const FontSheet& sheet)
{
    std::ostringstream s;
    // Commas separate items even inside comments, so the comments hold none.
    s << "; The game's font file: made by pomrel_mkfont from assets/font/glyphs.txt\n"
      << "; Glyph rectangles refer to BITMAP\\GENERAL\\FONT.BMP\n"
      << "#QF2006\n"
      << "; glyph height; space width; line height\n"
      << font.glyphHeight << "\n"
      << font.spaceWidth << "\n"
      << font.lineHeight << "\n"
      << "; glyph count; then code; sheet x; sheet y and width of each glyph\n"
      << sheet.records.size() << "\n";
    for (const auto& r : sheet.records) {
        // Only letters and digits go into the comments: commas and quotes
        // would split or open items there.
        int ch = r.code > 128 ? r.code - 128 : r.code;
        if (std::isalnum(ch))
            s << "; " << (r.code > 128 ? "picture $" : "character ") << char(ch) << "\n";
        s << r.code << ", " << r.sx << ", " << r.sy << ", " << r.width << "\n";
    }
    return s.str();
}

} // namespace assets
