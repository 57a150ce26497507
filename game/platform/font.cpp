#include "platform/font.h"

#include "platform/picture.h"

BitmapFont gameFont;

namespace {

// Characters index the tables as unsigned bytes; the one byte beyond the
// 255 entries has no glyph.
const Glyph* lookUp(const std::array<Glyph, BitmapFont::kTableSize>& table, char c)
{
    const auto index = std::size_t(static_cast<unsigned char>(c));
    return index < table.size() ? &table[index] : nullptr;
}

enum class Piece { Newline, Space, Picture };

enum class Reading { Marked, Plain };

// Walks a text the way both drawing and measuring see it. For a picture the
// glyph may be null (no entry): it then draws and advances nothing. A lone
// "$" at the very end is nothing at all. Plain text has no picture codes and
// no line breaks: every character but the space is its own glyph.
template <typename Visit>
void forEachPiece(const BitmapFont& font, const char* text, Reading reading, Visit visit)
{
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p != ' ' && reading == Reading::Plain) {
            visit(Piece::Picture, lookUp(font.glyphs, *p));
        } else if (*p == '$') {
            if (p[1] == '\0')
                return;
            ++p;
            visit(Piece::Picture, lookUp(font.specials, *p));
        } else if (*p == ' ') {
            visit(Piece::Space, nullptr);
        } else if (*p == '\n') {
            visit(Piece::Newline, lookUp(font.glyphs, *p));
        } else {
            visit(Piece::Picture, lookUp(font.glyphs, *p));
        }
    }
}

} // namespace

void BitmapFont::initBitmapFont()
{
    sheet = nullptr;
    lineHeight = 0;
    glyphHeight = 0;
    spaceWidth = 0;
    glyphs.fill(Glyph{});
    specials.fill(Glyph{});
}

void BitmapFont::destroyFont() { destroyPicture(sheet); }

int BitmapFont::textWidth(const char* text) const { return measure(text, true); }

int BitmapFont::measure(const char* text, bool marked) const
{
    int width = 0;
    forEachPiece(*this, text, marked ? Reading::Marked : Reading::Plain, [&](Piece piece, const Glyph* glyph) {
        if (piece == Piece::Space)
            width += spaceWidth;
        else if (glyph)
            width += glyph->width;
    });
    return width;
}

void BitmapFont::blitText(const char* text, int x, int y, BITMAP* target) const
{
    blitPieces(text, true, x, y, target);
}

void BitmapFont::drawPlainText(const char* text, int x, int y, BITMAP* target) const
{
    blitPieces(text, false, x, y, target);
}

void BitmapFont::blitPieces(const char* text, bool marked, int x, int y, BITMAP* target) const
{
    // Without a sheet (its picture failed to load) or with one of another
    // colour depth the pen still moves, but nothing is copied.
    const bool canDraw = sheet && target && bitmap_color_depth(sheet) == bitmap_color_depth(target);
    int penX = x;
    int penY = y;
    forEachPiece(*this, text, marked ? Reading::Marked : Reading::Plain, [&](Piece piece, const Glyph* glyph) {
        switch (piece) {
        case Piece::Newline:
            penY += lineHeight;
            penX = x;
            break;
        case Piece::Space:
            penX += spaceWidth;
            break;
        case Piece::Picture:
            if (!glyph)
                break;
            if (canDraw && glyph->width > 0 && glyphHeight > 0)
                masked_blit(sheet, target, glyph->sx, glyph->sy, penX, penY, glyph->width, glyphHeight);
            penX += glyph->width;
            break;
        }
    });
}

void BitmapFont::drawText(const char* text, int x, int y, BITMAP* target) const { blitText(text, x, y, target); }

void BitmapFont::drawTextCentred(const char* text, int y, BITMAP* target) const
{
    if (!target)
        return;
    blitText(text, (target->w - textWidth(text)) / 2, y, target);
}

void BitmapFont::drawTextRight(const char* text, int y, BITMAP* target) const
{
    if (!target)
        return;
    blitText(text, target->w - textWidth(text) - 2, y, target);
}

void BitmapFont::drawPlainTextCentred(const char* text, int y, BITMAP* target) const
{
    if (!target)
        return;
    blitPieces(text, false, (target->w - measure(text, false)) / 2, y, target);
}
