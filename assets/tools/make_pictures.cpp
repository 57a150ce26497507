// Build step: the pictures drawn by code (backdrops, logos, title, the
// ending scene).
//   pomrel_mkpictures <game folder> <font glyphs.txt> <ball.pix>
#include "backdrops.h"
#include "font_glyphs.h"
#include "output_folder.h"
#include "pixel_sheet.h"
#include "scenes.h"
#include "text_source.h"

#include <exception>
#include <iostream>

namespace {

// The ball sheet's cells, right-facing row only.
std::vector<assets::IndexedImage> ballCells(const std::string& path)
{
    // Only the first sheet in the file is used. Its frames lie side by side from the left edge, so
    // with 16-pixel cells, cell 2 is copied from columns 32 to 47 of the top cellHeight rows.
    assets::SourceLines source(path);
    auto sheets = assets::readPixelSheets(source);
    if (sheets.empty())
        throw std::runtime_error(path + " holds no picture");
    const auto& s = sheets.front();
    std::vector<assets::IndexedImage> cells;
    for (int i = 0; i < s.frameCount; ++i) {
        assets::IndexedImage cell(s.cellWidth, s.cellHeight);
        for (int y = 0; y < s.cellHeight; ++y)
            for (int x = 0; x < s.cellWidth; ++x)
                cell.at(x, y) = s.image.at(i * s.cellWidth + x, y);
        cells.push_back(cell);
    }
    return cells;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: pomrel_mkpictures <game folder> <font glyphs.txt> <ball.pix>\n";
        return 2;
    }
    try {
        assets::SourceLines glyphs(argv[2]);
        assets::FontSource font = assets::readFontSource(glyphs);
        auto ball = ballCells(argv[3]);
        // Backdrops, then the title and notices, then the ending scene are all gathered before
        // anything is written, so a failure while drawing leaves no picture file from this run.
        std::vector<assets::NamedPicture> all = assets::drawBackdrops();
        for (auto& p : assets::drawTitleAndNotices(font, ball))
            all.push_back(std::move(p));
        for (auto& p : assets::drawEndingScene(ball))
            all.push_back(std::move(p));
        // Each picture's path is relative to the game folder, and prepareOutput creates its
        // folders before the write.
        for (const auto& p : all)
            assets::writeBmp(assets::prepareOutput(argv[1], p.path), p.image);
    } catch (const std::exception& e) {
        // Failures while reading the glyphs or the ball sheet also end here, with status 1.
        std::cerr << "pomrel_mkpictures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
