/*
 * Wraps the name-checked reads of common/file_reading.h so that a refusal with a reason text is
 * logged under its name. Each result is handed back just as the reader gave it.
 */
#include "platform/game_files.h"

#include "common/paths.h"
#include "platform/log.h"

#include <utility>

namespace {

// Only the refusals of the name rule are told: a missing file has the
// loader's own message.
void logRefusal(const std::string& name, pomrel::FileRefusal why)
{
    const std::string_view reason = pomrel::refusalText(why);
    // A refusal whose text is empty writes no line.
    if (!reason.empty())
        logger.writeLog(("Refused file " + name + ": " + std::string(reason)).c_str());
}

template <typename Result>
Result logged(Result result, const std::string& name, const pomrel::FileRefusal& why)
{
    // The reason is looked at only when nothing came back; a successful read logs nothing.
    if (!result)
        logRefusal(name, why);
    return result;
}

} // namespace

std::optional<std::vector<uint8_t>> readGameFile(const std::string& name, std::size_t maxBytes)
{
    pomrel::FileRefusal why = pomrel::FileRefusal::none;
    auto bytes = pomrel::readFileInside(name, maxBytes, &why);
    return logged(std::move(bytes), name, why);
}

std::optional<std::vector<uint8_t>> readGameFileHead(const std::string& name, std::size_t maxBytes)
{
    pomrel::FileRefusal why = pomrel::FileRefusal::none;
    auto bytes = pomrel::readFileHeadInside(name, maxBytes, &why);
    return logged(std::move(bytes), name, why);
}

std::optional<pomrel::RegularFile> openGameFile(const std::string& name)
{
    // A name that cannot be placed inside the folder is refused before any open and logged as
    // outsideFolder.
    const auto path = pomrel::resolveInside(name);
    if (!path) {
        logRefusal(name, pomrel::FileRefusal::outsideFolder);
        return std::nullopt;
    }
    pomrel::FileRefusal why = pomrel::FileRefusal::none;
    auto file = pomrel::RegularFile::open(*path, &why);
    return logged(std::move(file), name, why);
}
