/*
 * Turns the launcher's two files into dialog values and back, and reads and writes them by bare
 * name. Decoding relies on the pomrel parsers, then narrows only what the dialog shows (list
 * positions and full screen) to 0 or 1; the game's other settings pass through as stored. Reading
 * first checks that the resolved name is a regular file. Writing reports the system's errno, or
 * EIO when the write failed without setting one.
 */
#include "launcher_files.h"

#include "common/encoding.h"
#include "common/loader_format.h"
#include "common/paths.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace launcher {

namespace {

// A list position other than 0 or 1 cannot be shown; it reads as the first row.
int16_t listPosition(int32_t stored) { return stored == 1 ? 1 : 0; }

} // namespace

PlatformError platformError(int errorNumber) { return {errorNumber, std::strerror(errorNumber)}; }

// Each position is narrowed on its own: a stored resolution of 2 or -1 shows as position 0, while
// a stored 1 stays 1.
LoaderChoices decodeLoaderFile(std::span<const uint8_t> bytes)
{
    const pomrel::LoaderRecord stored = pomrel::parseLoaderFile(bytes);
    LoaderChoices choices;
    choices.resolution = listPosition(stored.resolution);
    choices.colorDepth = listPosition(stored.colorDepth);
    choices.renderingMethod = listPosition(stored.renderingMethod);
    return choices;
}

std::vector<uint8_t> encodeLoaderFile(const LoaderChoices& choices)
{
    return pomrel::writeLoaderFile({choices.resolution, choices.colorDepth, choices.renderingMethod});
}

GameSettings decodeSettingsFile(std::span<const uint8_t> bytes)
{
    GameSettings settings = pomrel::parseSettingsFile(bytes);
    // The tick box shows on or off, and the game takes only 1 as on.
    settings.fullScreen = settings.fullScreen == 1 ? 1 : 0;
    return settings;
}

std::vector<uint8_t> encodeSettingsFile(const GameSettings& settings) { return pomrel::writeSettingsFile(settings); }

std::optional<std::vector<uint8_t>> readLauncherFile(const char* name)
{
    const std::string path = pomrel::resolvePath(name);
    struct stat st;
    // A missing name and a directory of that name both give nothing, so the caller falls back to
    // its defaults instead of trying to read.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return pomrel::readFileBytes(path);
}

std::optional<PlatformError> writeLauncherFile(const char* name, std::span<const uint8_t> bytes)
{
    // Cleared first, so that an errno left over from an earlier call is never reported as this
    // write's failure.
    errno = 0;
    if (pomrel::writeFileBytes(pomrel::resolvePath(name), bytes))
        return std::nullopt;
    return platformError(errno != 0 ? errno : EIO);
}

} // namespace launcher
