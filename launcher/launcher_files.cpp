#include "launcher_files.h"

#include "common/paths.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <sys/stat.h>

namespace launcher {

namespace {

int16_t listPosition(std::optional<int16_t> stored) { return stored == 1 ? 1 : 0; }

} // namespace

PlatformError platformError(int errorNumber) { return {errorNumber, std::strerror(errorNumber)}; }

std::optional<int16_t> readSetting(pomrel::ByteReader& in)
{
    const int32_t value = in.readInt();
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return int16_t(value);
}

void writeSetting(pomrel::ByteWriter& out, int32_t value) { out.writeInt(value); }

LoaderChoices decodeLoaderFile(std::span<const uint8_t> bytes)
{
    pomrel::ByteReader in(bytes);
    LoaderChoices choices;
    choices.resolution = listPosition(readSetting(in));
    choices.colorDepth = listPosition(readSetting(in));
    choices.renderingMethod = listPosition(readSetting(in));
    return choices;
}

std::vector<uint8_t> encodeLoaderFile(const LoaderChoices& choices)
{
    pomrel::ByteWriter out;
    writeSetting(out, choices.resolution);
    writeSetting(out, choices.colorDepth);
    writeSetting(out, choices.renderingMethod);
    return out.bytes();
}

GameSettings decodeSettingsFile(std::span<const uint8_t> bytes)
{
    pomrel::ByteReader in(bytes);
    GameSettings settings;
    settings.playSound = in.readInt();
    settings.playMusic = in.readInt();
    settings.fullScreen = readSetting(in) == 1 ? 1 : 0;
    settings.showFps = in.readInt();
    settings.firstTime = in.readInt();
    settings.animateBall = in.readInt();
    return settings;
}

std::vector<uint8_t> encodeSettingsFile(const GameSettings& settings)
{
    pomrel::ByteWriter out;
    writeSetting(out, settings.playSound);
    writeSetting(out, settings.playMusic);
    writeSetting(out, settings.fullScreen);
    writeSetting(out, settings.showFps);
    writeSetting(out, settings.firstTime);
    writeSetting(out, settings.animateBall);
    return out.bytes();
}

std::optional<std::vector<uint8_t>> readLauncherFile(const char* name)
{
    const std::string path = pomrel::resolvePath(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return pomrel::readFileBytes(path);
}

std::optional<PlatformError> writeLauncherFile(const char* name, std::span<const uint8_t> bytes)
{
    errno = 0;
    if (pomrel::writeFileBytes(pomrel::resolvePath(name), bytes))
        return std::nullopt;
    return platformError(errno != 0 ? errno : EIO);
}

} // namespace launcher
