// Any bytes, applied to the game's font as a font file, give a font that
// measures and draws every text without fault: every character and every
// picture code, line breaks, a lone "$" at the end, names drawn as plain
// text, and the input itself as a text, in all four placements.
#include "game_fuzz_setup.h"

#include "resources/font.h"

#include <string>

namespace {

BITMAP* target = nullptr;
std::string everyCode;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startGameWithoutDisplay();
    set_color_depth(8);
    target = create_bitmap(320, 240);
    clear_bitmap(target);
    for (int c = 1; c < 256; ++c) {
        everyCode += char(c);
        everyCode += '$';
        everyCode += char(c);
    }
    everyCode += "\n$";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BitmapFont font;
    if (!readFontFile(std::span<const uint8_t>(data, size), font))
        return 0;
    // A sheet of its own per input: the font destroys it.
    font.sheet = create_bitmap(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            putpixel(font.sheet, x, y, (x + y) % 3);

    const std::string input(reinterpret_cast<const char*>(data), std::min<size_t>(size, 200));
    for (const std::string& text : {everyCode, input}) {
        const char* t = text.c_str();
        font.textWidth(t);
        font.drawText(t, -40, 100, target);
        font.drawTextCentred(t, 5, target);
        font.drawTextRight(t, 230, target);
        font.drawPlainText(t, 300, -5, target);
        font.drawPlainTextCentred(t, 120, target);
    }
    font.destroyFont();
    return 0;
}
