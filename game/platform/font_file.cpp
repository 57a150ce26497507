/*
 * Turns the bytes of a font file into a BitmapFont. The common parser reads the file, and
 * readFontFile copies its three sizes and each glyph record into one of the two glyph tables.
 * loadFont reads the file from disk and shows the error screen when reading or parsing fails.
 */
#include "platform/font.h"

#include "common/encoding.h"
#include "common/font_format.h"
#include "common/paths.h"
#include "platform/message_box.h"

#include <string>

namespace {

// Codes up to 128 are character glyphs; 129..382 are picture glyphs 1..254.
constexpr int32_t kLastCharacterCode = 128;
// 128 + 255 - 1 = 382. So code 129 goes to specials[1] and 382 to specials[254]; no record reaches
// specials[0].
constexpr int32_t kLastCode = kLastCharacterCode + BitmapFont::kTableSize - 1;

// Every stored number keeps only its low 16 bits, read as signed.
int16_t low16(int32_t value) { return int16_t(uint16_t(uint32_t(value))); }

} // namespace

bool readFontFile(std::span<const uint8_t> bytes, BitmapFont& font)
{
    const pomrel::FontParse parsed = pomrel::parseFontFile(bytes);
    // Only a wrong magic refuses the file; any other status still applies whatever the parser
    // returned.
    if (parsed.status == pomrel::ParseStatus::wrongMagic)
        return false;
    // For example, 65537 keeps 1 and 65535 becomes -1.
    font.glyphHeight = low16(parsed.font.glyphHeight);
    font.spaceWidth = low16(parsed.font.spaceWidth);
    font.lineHeight = low16(parsed.font.lineHeight);
    for (const pomrel::GlyphRecord& record : parsed.font.glyphs) {
        if (record.code < 0 || record.code > kLastCode)
            continue;
        // Code 65 fills glyphs[65], code 130 fills specials[2]. A code given twice keeps the
        // record read last.
        Glyph& glyph = record.code <= kLastCharacterCode ? font.glyphs[std::size_t(record.code)]
                                                         : font.specials[std::size_t(record.code - kLastCharacterCode)];
        glyph = Glyph{low16(record.sx), low16(record.sy), low16(record.width)};
    }
    return true;
}

bool BitmapFont::loadFont(const char* path)
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(path));
    if (!bytes) {
        showError((std::string("Unable to load FONT: ") + path).c_str());
        return false;
    }
    if (!readFontFile(*bytes, *this)) {
        showError((std::string("This is not a valid FONT: ") + path).c_str());
        return false;
    }
    return true;
}
