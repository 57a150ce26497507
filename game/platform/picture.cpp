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

void logRefused(const std::string& name, pomrel::BmpFault fault)
{
    logger.writeLog(("Refused picture " + name + ": " + pomrel::bmpFaultText(fault)).c_str());
}

// The checked bytes of the picture, no more than its header says it uses.
std::optional<std::vector<uint8_t>> readCheckedPicture(const std::string& name)
{
    auto file = openGameFile(name);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    if (!file->readMore(bytes, std::size_t(std::min<uint64_t>(file->size(), pomrel::kBmpHeadBytes))))
        return std::nullopt;
    const pomrel::BmpCheck header = pomrel::checkBmpHeader(bytes, file->size());
    if (header.fault != pomrel::BmpFault::none) {
        logRefused(name, header.fault);
        return std::nullopt;
    }
    if (header.extent > bytes.size() && !file->readMore(bytes, header.extent - bytes.size()))
        return std::nullopt;
    bytes.resize(std::min(bytes.size(), header.extent));
    const pomrel::BmpCheck whole = pomrel::checkBmp(bytes);
    if (whole.fault != pomrel::BmpFault::none) {
        logRefused(name, whole.fault);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

BITMAP* loadPicture(const std::string& name, RGB* palette)
{
    const auto bytes = readCheckedPicture(name);
    if (!bytes)
        return nullptr;
    PACKFILE* f = openMemoryPackfile(*bytes);
    if (!f)
        return nullptr;
    BITMAP* picture = load_bmp_pf(f, palette);
    pack_fclose(f);
    return picture;
}

void destroyPicture(BITMAP*& picture)
{
    if (picture)
        destroy_bitmap(picture);
    picture = nullptr;
}
