// Build step: the font's glyph grids become the sheet picture and the font
// source text (which the data-file converter then turns into FONT.FNT).
//   pomrel_mkfont <glyphs.txt> <sheet.bmp> <font source.txt>
#include "font_glyphs.h"
#include "text_source.h"

#include "common/encoding.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: pomrel_mkfont <glyphs.txt> <sheet.bmp> <font source.txt>\n";
        return 2;
    }
    try {
        assets::SourceLines source(argv[1]);
        assets::FontSource font = assets::readFontSource(source);
        assets::FontSheet sheet = assets::layoutFontSheet(font, 256);
        for (const char* out : {argv[2], argv[3]})
            std::filesystem::create_directories(std::filesystem::path(out).parent_path());
        assets::writeBmp(argv[2], sheet.sheet);
        std::string text = assets::fontSourceText(font, sheet);
        if (!pomrel::writeFileBytes(argv[3], {reinterpret_cast<const uint8_t*>(text.data()), text.size()}))
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "pomrel_mkfont: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
