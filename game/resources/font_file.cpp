#include "resources/font.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "screens/message_box.h"

#include <string>

namespace {

constexpr char kMagic[] = "QF2006";
constexpr int kMagicLength = 6;
// Codes up to 128 are character glyphs; 129..382 are picture glyphs 1..254.
constexpr int32_t kLastCharacterCode = 128;
constexpr int32_t kLastCode = kLastCharacterCode + BitmapFont::kTableSize - 1;

// Every stored number keeps only its low 16 bits, read as signed.
int16_t low16(int32_t value) { return int16_t(uint16_t(uint32_t(value))); }

} // namespace

bool readFontFile(std::span<const uint8_t> bytes, BitmapFont& font)
{
    pomrel::ByteReader reader(bytes);
    if (reader.readRaw(kMagicLength) != kMagic)
        return false;

    // The file's order differs from the order of the font's fields.
    font.glyphHeight = low16(reader.readInt());
    font.spaceWidth = low16(reader.readInt());
    font.lineHeight = low16(reader.readInt());

    const int32_t glyphCount = reader.readInt();
    for (int32_t i = 0; i < glyphCount; ++i) {
        const int32_t code = reader.readInt();
        const int16_t sx = low16(reader.readInt());
        const int16_t sy = low16(reader.readInt());
        const int16_t width = low16(reader.readInt());
        // A count larger than the file would otherwise spin on for billions of records.
        if (reader.ended())
            break;
        if (code < 0 || code > kLastCode)
            continue;
        Glyph& glyph = code <= kLastCharacterCode ? font.glyphs[std::size_t(code)]
                                                  : font.specials[std::size_t(code - kLastCharacterCode)];
        glyph = Glyph{sx, sy, width};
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
