// The font description file: the magic "QF2006", the glyph height, the space
// width and the line height, a count, then per glyph its code and its
// rectangle on the font's sheet (left, top, width).
#pragma once

#include "common/stored_records.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace pomrel {

inline constexpr std::string_view kFontMagic = "QF2006";

struct GlyphRecord {
    // Up to 128 a character; above it "$" followed by the character code - 128.
    int32_t code = 0;
    int32_t sx = 0;
    int32_t sy = 0;
    int32_t width = 0;

    bool operator==(const GlyphRecord&) const = default;
};

struct FontRecord {
    int32_t glyphHeight = 0;
    int32_t spaceWidth = 0;
    int32_t lineHeight = 0;
    std::vector<GlyphRecord> glyphs;

    bool operator==(const FontRecord&) const = default;
};

struct FontParse {
    // wrongMagic (compared byte for byte), damaged when the data ends before
    // the count says, else ok.
    ParseStatus status = ParseStatus::damaged;
    // Numbers as stored. A cut-short file keeps its complete glyph records
    // (and reads 0 for a header it lacks); a count of 0 or less means none.
    FontRecord font;
};

FontParse parseFontFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeFontFile(const FontRecord& font);

} // namespace pomrel
