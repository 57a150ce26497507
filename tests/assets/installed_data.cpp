/*
 * Reads the installed game folder for the asset tests. A name in the game's form goes through
 * pomrel::resolvePath, a file comes back as its bytes, and a folder comes back as a sorted list of
 * its regular files. readStoredBitmap decodes an uncompressed 8-bit BMP into its palette and
 * top-row-first pixel indices. readStageSet walks a stage set file's counts and strings with a
 * ByteReader. countMessageBoxes runs a call under a HeadlessPlatform and counts the message
 * screens it recorded.
 */
#include "installed_data.h"

#include "support/platform/headless_platform.h"

#include "common/encoding.h"
#include "common/paths.h"

#include <algorithm>
#include <filesystem>

namespace assets_test {

bool gameFileExists(const std::string& name) { return std::filesystem::is_regular_file(pomrel::resolvePath(name)); }

std::vector<uint8_t> readGameFile(const std::string& name)
{
    // A file that cannot be read gives an empty vector, so callers see a missing file and an empty
    // one alike.
    return pomrel::readFileBytes(pomrel::resolvePath(name)).value_or(std::vector<uint8_t>{});
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::filesystem::path path = pomrel::resolvePath(folder);
    // A missing folder, or a name that is a file, gives an empty list instead of reaching
    // directory_iterator.
    if (!std::filesystem::is_directory(path))
        return names;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    // directory_iterator yields entries in no set order; sorting gives the same list on every run.
    std::sort(names.begin(), names.end());
    return names;
}

StoredBitmap readStoredBitmap(const std::string& name)
{
    StoredBitmap bmp;
    std::vector<uint8_t> b = readGameFile(name);
    // 54 bytes is the 14-byte file header plus a 40-byte info header; anything shorter, or without
    // the "BM" mark, comes back with eightBit false and no pixels.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return bmp;
    auto u32 = [&](size_t at) { return pomrel::decodeInt(&b[at]); };
    // Little-endian 16 bits: bytes 0x08, 0x00 give 8.
    auto u16 = [&](size_t at) { return int(b[at] | (b[at + 1] << 8)); };
    const int32_t dataOffset = u32(10);
    const int32_t headerSize = u32(14);
    bmp.width = u32(18);
    const int32_t storedHeight = u32(22);
    // A negative stored height means the rows are stored top first; the picture's height is its
    // magnitude either way.
    bmp.height = storedHeight < 0 ? -storedHeight : storedHeight;
    const int bits = u16(28);
    const int32_t compression = u32(30);
    // A count of 0 in the header is read as the full 256 colours.
    int32_t colours = u32(46);
    if (colours == 0)
        colours = 256;
    // Only uncompressed 8-bit pictures go on to get a palette and pixels; others return with their
    // size filled in and both vectors empty.
    bmp.eightBit = bits == 8 && compression == 0;
    if (!bmp.eightBit)
        return bmp;
    // The palette follows the info header, whose size is counted from byte 14: a 40-byte header
    // puts it at 54, and 256 colours of 4 bytes end it at 1078.
    const size_t paletteAt = 14 + size_t(headerSize);
    bmp.palette.assign(b.begin() + long(paletteAt), b.begin() + long(paletteAt + size_t(colours) * 4));
    // Stored rows are padded to a multiple of four bytes, so an 11-pixel row takes 12 bytes.
    const size_t rowSize = (size_t(bmp.width) + 3) & ~size_t(3);
    bmp.pixels.resize(size_t(bmp.width) * size_t(bmp.height));
    for (int y = 0; y < bmp.height; ++y) {
        // In a bottom-up file, output row y is stored row height-1-y: with height 240, y 0 reads
        // stored row 239.
        int storedRow = storedHeight < 0 ? y : bmp.height - 1 - y;
        const size_t from = size_t(dataOffset) + size_t(storedRow) * rowSize;
        // A file too short for its rows gives a wholly empty bitmap with eightBit false, not a
        // partial one.
        if (from + size_t(bmp.width) > b.size())
            return StoredBitmap{};
        std::copy_n(b.begin() + long(from), bmp.width, bmp.pixels.begin() + long(size_t(y) * size_t(bmp.width)));
    }
    return bmp;
}

StageSet readStageSet(const std::string& name)
{
    StageSet set;
    // Stage set names are relative to the DATA folder.
    std::vector<uint8_t> bytes = readGameFile("DATA\\" + name);
    pomrel::ByteReader in(bytes);
    set.stageCount = in.readInt();
    set.title = in.readString();
    set.author = in.readString();
    const int32_t groups = in.readInt();
    // The ended() checks stop both loops once the bytes run out, so a short file or a huge count
    // ends early with the names read so far.
    for (int32_t g = 0; g < groups && !in.ended(); ++g) {
        set.groupNames.push_back(in.readString());
        const int32_t maps = in.readInt();
        for (int32_t m = 0; m < maps && !in.ended(); ++m) {
            set.mapFiles.push_back(in.readString());
            // Each map records the index of the group pushed just before it, so mapFiles and
            // mapGroups always have the same length.
            set.mapGroups.push_back(set.groupNames.size() - 1);
        }
    }
    return set;
}

int countMessageBoxes(const std::function<void()>& call, std::string* lastText)
{
    // The headless platform lives only for this call, and its messages are read before it goes out
    // of scope.
    HeadlessPlatform headless;
    call();
    // Only the last message's text is passed back, and lastText is left untouched when no message
    // was shown.
    if (lastText && !headless.messages.empty())
        *lastText = headless.messages.back().text;
    return int(headless.messages.size());
}

} // namespace assets_test
