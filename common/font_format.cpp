#include "common/font_format.h"

#include "common/encoding.h"

#include <algorithm>

namespace pomrel {

namespace {

constexpr std::size_t kGlyphRecordBytes = 4 * 4;

} // namespace

FontParse parseFontFile(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    FontParse result;
    if (in.readRaw(kFontMagic.size()) != kFontMagic) {
        result.status = ParseStatus::wrongMagic;
        return result;
    }
    FontRecord& font = result.font;
    // The file's order differs from the order of the record's fields.
    font.glyphHeight = in.readInt();
    font.spaceWidth = in.readInt();
    font.lineHeight = in.readInt();

    const int32_t count = in.readInt();
    // No writer makes a negative count: the file is damaged, as when the count is too large.
    if (count < 0)
        return result;
    if (count > 0)
        font.glyphs.reserve(std::min(std::size_t(count), in.remaining() / kGlyphRecordBytes));
    for (int32_t i = 0; i < count; ++i) {
        GlyphRecord glyph;
        glyph.code = in.readInt();
        glyph.sx = in.readInt();
        glyph.sy = in.readInt();
        glyph.width = in.readInt();
        // A count larger than the file would otherwise spin on for billions of records.
        if (in.ended())
            break;
        font.glyphs.push_back(glyph);
    }
    if (!in.ended())
        result.status = ParseStatus::ok;
    return result;
}

std::vector<uint8_t> writeFontFile(const FontRecord& font)
{
    ByteWriter out;
    out.writeRaw(kFontMagic);
    out.writeInt(font.glyphHeight);
    out.writeInt(font.spaceWidth);
    out.writeInt(font.lineHeight);
    out.writeInt(int32_t(font.glyphs.size()));
    for (const GlyphRecord& glyph : font.glyphs) {
        out.writeInt(glyph.code);
        out.writeInt(glyph.sx);
        out.writeInt(glyph.sy);
        out.writeInt(glyph.width);
    }
    return std::move(out.bytes());
}

} // namespace pomrel
