// Build step: turns the text pixel grids of assets/bitmaps into the game's
// 8-bit BMP files.
//   pomrel_mkbitmaps <game folder> <source.pix>...
#include "output_folder.h"
#include "pixel_sheet.h"
#include "text_source.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: pomrel_mkbitmaps <game folder> <source.pix>...\n";
        return 2;
    }
    try {
        for (int i = 2; i < argc; ++i) {
            assets::SourceLines source(argv[i]);
            for (const auto& picture : assets::readPixelSheets(source)) {
                assets::writeBmp(assets::prepareOutput(argv[1], picture.outputPath), picture.image);
            }
        }
    } catch (const std::exception& e) {
        std::cerr << "pomrel_mkbitmaps: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
