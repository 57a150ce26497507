// Any bytes give a defined result without reading past the data or
// allocating for counts the data cannot hold; a font that reads whole is
// written back and reads again the same.
#include "common/font_format.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FontParse parsed = parseFontFile(std::span<const uint8_t>(data, size));
    if (parsed.font.glyphs.size() > size / 16)
        std::abort();
    if (parsed.status != ParseStatus::ok)
        return 0;
    const FontParse again = parseFontFile(writeFontFile(parsed.font));
    if (again.status != ParseStatus::ok || !(again.font == parsed.font))
        std::abort();
    return 0;
}
