/*
 * Loads BMP pictures from game files in two stages. readCheckedPicture first reads only the start
 * of the file and checks the header. With a budget, it takes the picture's pixels from that
 * budget. It then reads up to the extent the header gives and checks the whole file. decodePicture
 * hands the checked bytes to Allegro through an in-memory packfile. Each refusal is logged with
 * the file's name.
 */
#include "platform/picture.h"

#include "common/bmp_check.h"
#include "common/file_reading.h"
#include "common/paths.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/memory_packfile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

void logRefused(const std::string& name, const char* reason)
{
    logger.writeLog(("Refused picture " + name + ": " + reason).c_str());
}

void logRefused(const std::string& name, pomrel::BmpFault fault) { logRefused(name, pomrel::bmpFaultText(fault)); }

// The checked bytes of the picture, no more than its header says it uses.
// With a budget, its pixels are taken from it before anything more is read.
std::optional<std::vector<uint8_t>> readCheckedPicture(const std::string& name, pomrel::PixelBudget* budget)
{
    auto file = openGameFile(name);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    // Only the header's share is read at first, so a refused picture costs no more than that read.
    if (!file->readMore(bytes, std::size_t(std::min<uint64_t>(file->size(), pomrel::kBmpHeadBytes))))
        return std::nullopt;
    const pomrel::BmpCheck header = pomrel::checkBmpHeader(bytes, file->size());
    if (header.fault != pomrel::BmpFault::none) {
        logRefused(name, header.fault);
        return std::nullopt;
    }
    // The pixels are taken before the rest of the file is read, and they stay taken even when a
    // later step returns null.
    if (budget && !budget->take(header.width, header.height)) {
        logRefused(name, "more pixels than one load may hold");
        return std::nullopt;
    }
    if (header.extent > bytes.size() && !file->readMore(bytes, header.extent - bytes.size()))
        return std::nullopt;
    // When the first read already went past the header's extent, the bytes after it are cut off,
    // so the whole-file check and the decoder see exactly the extent.
    bytes.resize(std::min(bytes.size(), header.extent));
    const pomrel::BmpCheck whole = pomrel::checkBmp(bytes);
    if (whole.fault != pomrel::BmpFault::none) {
        logRefused(name, whole.fault);
        return std::nullopt;
    }
    return bytes;
}

BITMAP* decodePicture(const std::vector<uint8_t>& bytes, RGB* palette)
{
    PACKFILE* f = openMemoryPackfile(bytes);
    if (!f)
        return nullptr;
    BITMAP* picture = load_bmp_pf(f, palette);
    // The packfile is closed whether or not decoding succeeded; picture is null when load_bmp_pf
    // fails.
    pack_fclose(f);
    return picture;
}

} // namespace

BITMAP* loadPicture(const std::string& name, RGB* palette)
{
    const auto bytes = readCheckedPicture(name, nullptr);
    return bytes ? decodePicture(*bytes, palette) : nullptr;
}

BITMAP* loadPicture(const std::string& name, pomrel::PixelBudget& budget)
{
    const auto bytes = readCheckedPicture(name, &budget);
    // A null palette means the picture's own palette is not kept.
    return bytes ? decodePicture(*bytes, nullptr) : nullptr;
}

void destroyPicture(BITMAP*& picture)
{
    if (picture)
        destroy_bitmap(picture);
    // The pointer is cleared through the reference even when it was already null.
    picture = nullptr;
}
