/*
 * Parses the text picture format into sprite strips, and provides the whole-cell transforms it
 * uses. readPixelSheets reads lines one at a time. It keeps a character-to-palette colour table
 * that lasts for the whole source, plus at most one picture in progress. Each output line, and the
 * end of the source, hands the previous picture to assemble, which lays the frames side by side
 * and may add a mirrored second row. Errors go through source.fail, including invalid_argument
 * thrown by parseInt.
 */
#include "pixel_sheet.h"

#include "palette.h"
#include "text_source.h"

#include <map>
#include <optional>

namespace assets {

// Turns clockwise: the input's top row becomes the output's right column. Width and height swap,
// so a 16x8 cell becomes 8x16.
IndexedImage rotate90(const IndexedImage& in)
{
    IndexedImage out(in.height, in.width);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.at(in.height - 1 - y, x) = in.at(x, y);
    return out;
}

IndexedImage flipX(const IndexedImage& in)
{
    IndexedImage out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.at(in.width - 1 - x, y) = in.at(x, y);
    return out;
}

IndexedImage flipY(const IndexedImage& in)
{
    IndexedImage out(in.width, in.height);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.at(x, in.height - 1 - y) = in.at(x, y);
    return out;
}

// Starts from an all-clear picture of the same size, so whatever the shift uncovers is index 0.
IndexedImage shifted(const IndexedImage& in, int dx, int dy)
{
    IndexedImage out(in.width, in.height, kClear);
    out.blit(in, dx, dy);
    return out;
}

namespace {

struct PictureInProgress {
    std::string outputPath;
    int cellWidth = 0;
    int cellHeight = 0;
    bool mirrorRow = false;
    int mirrorShift = 0;
    std::vector<IndexedImage> frames;
};

SheetPicture assemble(const PictureInProgress& p)
{
    SheetPicture out;
    out.outputPath = p.outputPath;
    out.cellWidth = p.cellWidth;
    out.cellHeight = p.cellHeight;
    out.frameCount = int(p.frames.size());
    // With mirror-row the picture is two cells high. For three 16x16 frames the image is 48x32:
    // frame i sits at x = 16 i in the top row, and its flipped, shifted copy sits below it.
    int rows = p.mirrorRow ? 2 : 1;
    out.image = IndexedImage(p.cellWidth * int(p.frames.size()), p.cellHeight * rows, kClear);
    for (size_t i = 0; i < p.frames.size(); ++i) {
        out.image.blit(p.frames[i], int(i) * p.cellWidth, 0);
        if (p.mirrorRow)
            out.image.blit(shifted(flipX(p.frames[i]), p.mirrorShift, 0), int(i) * p.cellWidth, p.cellHeight);
    }
    return out;
}

} // namespace

std::vector<SheetPicture> readPixelSheets(SourceLines& source)
{
    std::map<char, uint8_t> colours;
    std::vector<SheetPicture> result;
    std::optional<PictureInProgress> current;

    // Closes the current picture, if any, and appends it to result. It runs at each output line
    // and once at the end, so pictures come out in source order.
    auto finish = [&] {
        if (!current)
            return;
        if (current->frames.empty())
            source.fail("picture " + current->outputPath + " has no frames");
        result.push_back(assemble(*current));
        current.reset();
    };
    // Guards the keywords that only make sense after an output line.
    auto needPicture = [&](const std::string& what) -> PictureInProgress& {
        if (!current)
            source.fail(what + " before any output line");
        return *current;
    };

    std::string line;
    while (source.next(line)) {
        if (isBlankOrComment(line))
            continue;
        std::vector<std::string> w = splitWords(line);
        const std::string& keyword = w[0];
        try {
            if (keyword == "colour" || keyword == "color") {
                // The keyword plus whole pairs gives an odd word count of at least three. For
                // example, "colour . clear k black" has five words.
                if (w.size() < 3 || w.size() % 2 == 0)
                    source.fail("colour takes pairs of a character and a colour name");
                for (size_t i = 1; i + 1 < w.size(); i += 2) {
                    if (w[i].size() != 1)
                        source.fail("colour key must be one character: " + w[i]);
                    auto c = namedColour(w[i + 1]);
                    if (!c)
                        source.fail("unknown colour " + w[i + 1]);
                    // A later line may redefine a character. The table is never reset at output,
                    // so definitions carry over to later pictures in the same source.
                    colours[w[i][0]] = *c;
                }
            } else if (keyword == "output") {
                // Closing the previous picture first lets one output line both end a picture and
                // start the next.
                finish();
                if (w.size() != 2)
                    source.fail("output takes one path");
                current = PictureInProgress{};
                current->outputPath = w[1];
            } else if (keyword == "cell") {
                auto& p = needPicture("cell");
                if (w.size() != 3)
                    source.fail("cell takes a width and a height");
                // parseInt may throw invalid_argument; the catch below turns that into a failure
                // at this line.
                p.cellWidth = parseInt(w[1]);
                p.cellHeight = parseInt(w[2]);
                if (p.cellWidth <= 0 || p.cellHeight <= 0)
                    source.fail("cell size must be positive");
            } else if (keyword == "mirror-row") {
                auto& p = needPicture("mirror-row");
                p.mirrorRow = true;
                if (w.size() > 2)
                    source.fail("mirror-row takes at most a shift");
                if (w.size() == 2)
                    p.mirrorShift = parseInt(w[1]);
            } else if (keyword == "frame") {
                auto& p = needPicture("frame");
                // cellWidth stays 0 until a valid cell line has been read.
                if (p.cellWidth == 0)
                    source.fail("frame before cell");
                // A bare frame line reads the next cellHeight lines straight from source, without
                // the blank and comment skip, so comments cannot sit inside a grid.
                if (w.size() == 1) {
                    IndexedImage frame(p.cellWidth, p.cellHeight);
                    for (int y = 0; y < p.cellHeight; ++y) {
                        std::string row;
                        if (!source.next(row))
                            source.fail("the file ends inside a frame");
                        // Each row must be exactly the cell width. Each character is then looked
                        // up in colours, and a character with no entry is an error.
                        if (int(row.size()) != p.cellWidth)
                            source.fail("grid row has " + std::to_string(row.size()) + " characters, the cell is " +
                                        std::to_string(p.cellWidth) + " wide");
                        for (int x = 0; x < p.cellWidth; ++x) {
                            auto it = colours.find(row[size_t(x)]);
                            if (it == colours.end())
                                source.fail(std::string("no colour for character '") + row[size_t(x)] + "'");
                            frame.at(x, y) = it->second;
                        }
                    }
                    p.frames.push_back(std::move(frame));
                } else {
                    int from = parseInt(w[1]);
                    if (from < 0 || from >= int(p.frames.size()))
                        source.fail("frame " + w[1] + " does not exist yet");
                    // Copies an earlier frame of this picture by index, then applies the
                    // transforms from left to right.
                    IndexedImage frame = p.frames[size_t(from)];
                    for (size_t i = 2; i < w.size(); ++i) {
                        if (w[i] == "rot90")
                            frame = rotate90(frame);
                        else if (w[i] == "rot180")
                            frame = rotate90(rotate90(frame));
                        else if (w[i] == "rot270")
                            frame = rotate90(rotate90(rotate90(frame)));
                        else if (w[i] == "flipx")
                            frame = flipX(frame);
                        else if (w[i] == "flipy")
                            frame = flipY(frame);
                        else if (w[i] == "shift" && i + 2 < w.size()) {
                            // Reached only when two words follow shift. Moving i past them keeps
                            // them from being read as transforms; a shift without two numbers
                            // falls through to the unknown-transform error.
                            frame = shifted(frame, parseInt(w[i + 1]), parseInt(w[i + 2]));
                            i += 2;
                        } else
                            source.fail("unknown frame transform " + w[i]);
                    }
                    // A quarter turn of a non-square cell swaps its sides and is rejected here.
                    // Flips and rot180 always fit.
                    if (frame.width != p.cellWidth || frame.height != p.cellHeight)
                        source.fail("transformed frame no longer fits the cell");
                    p.frames.push_back(std::move(frame));
                }
            } else {
                source.fail("unknown line: " + keyword);
            }
        } catch (const std::invalid_argument& e) {
            // Passes parse errors on through source.fail so they carry the current line.
            source.fail(e.what());
        }
    }
    // Flushes the last picture, which has no output line after it.
    finish();
    return result;
}

} // namespace assets
