// The game's own proportional bitmap font. Glyph rectangles come from the font
// file, glyph pictures from one sheet bitmap; "$" followed by one character
// calls up a picture glyph inline ("$C" the ball, "$D" gold, "$A" a cup).
#pragma once

#include <allegro.h>

#include <array>
#include <cstdint>
#include <span>

// One rectangle on the sheet; its width is also the glyph's advance. Every
// glyph is the font's glyphHeight tall.
struct Glyph {
    int16_t sx = 0;
    int16_t sy = 0;
    int16_t width = 0;

    bool operator==(const Glyph&) const = default;
};

class BitmapFont {
public:
    static constexpr int kTableSize = 255;

    BitmapFont() { initBitmapFont(); }

    // Empties the font: no sheet, sizes 0, every glyph 0 (draws and measures nothing).
    void initBitmapFont();
    // Reads a font file ("QF2006") into the font; on failure shows the error
    // screen, leaves the font as it was and returns false. The sheet is set
    // separately by whoever loads the picture.
    bool loadFont(const char* path);
    void destroyFont();

    void drawText(const char* text, int x, int y, BITMAP* target) const;
    // x = (target width - text width) / 2, truncated toward zero.
    void drawTextCentred(const char* text, int y, BITMAP* target) const;
    // x = target width - text width - 2.
    void drawTextRight(const char* text, int y, BITMAP* target) const;
    // The drawing loop the three forms share: every line starts at x.
    void blitText(const char* text, int x, int y, BITMAP* target) const;
    // Measured as one line: a newline adds the width of glyphs[10] instead of breaking.
    int textWidth(const char* text) const;
    // Draws every character as itself, on one line: for names the game did
    // not write (files found in a folder), where "$" is no picture code and a
    // newline breaks no row.
    void drawPlainText(const char* text, int x, int y, BITMAP* target) const;
    void drawPlainTextCentred(const char* text, int y, BITMAP* target) const;

    BITMAP* sheet = nullptr;
    int16_t lineHeight = 0;
    int16_t glyphHeight = 0;
    int16_t spaceWidth = 0;
    std::array<Glyph, kTableSize> glyphs{};
    // Indexed by the character that follows "$".
    std::array<Glyph, kTableSize> specials{};

private:
    int measure(const char* text, bool marked) const;
    void blitPieces(const char* text, bool marked, int x, int y, BITMAP* target) const;
};

extern BitmapFont gameFont;

// Applies the bytes of a font file to `font`. False, with the font unchanged,
// when the magic is wrong. Records with a code outside 0..382 are skipped and
// reading stops where the data ends, whatever the counts say.
bool readFontFile(std::span<const uint8_t> bytes, BitmapFont& font);
