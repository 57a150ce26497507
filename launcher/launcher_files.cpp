#include "launcher_files.h"

#include "common/encoding.h"
#include "common/paths.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace launcher {

namespace {

// A list position or the full-screen tick: on only for a stored 1.
int16_t readChoice(pomrel::ByteReader& in)
{
    return in.readInt() == 1 ? 1 : 0;
}

} // namespace

PlatformError platformError(int errorNumber)
{
    return {errorNumber, std::strerror(errorNumber)};
}

LoaderChoices decodeLoaderFile(std::span<const uint8_t> bytes)
{
    pomrel::ByteReader in(bytes);
    LoaderChoices choices;
    choices.resolution = readChoice(in);
    choices.colorDepth = readChoice(in);
    choices.renderingMethod = readChoice(in);
    return choices;
}

std::vector<uint8_t> encodeLoaderFile(const LoaderChoices& choices)
{
    pomrel::ByteWriter out;
    out.writeInt(choices.resolution);
    out.writeInt(choices.colorDepth);
    out.writeInt(choices.renderingMethod);
    return out.bytes();
}

GameSettings decodeSettingsFile(std::span<const uint8_t> bytes)
{
    pomrel::ByteReader in(bytes);
    GameSettings settings;
    settings.playSound = in.readInt();
    settings.playMusic = in.readInt();
    settings.fullScreen = readChoice(in);
    settings.showFps = in.readInt();
    settings.firstTime = in.readInt();
    settings.animateBall = in.readInt();
    return settings;
}

std::vector<uint8_t> encodeSettingsFile(const GameSettings& settings)
{
    pomrel::ByteWriter out;
    out.writeInt(settings.playSound);
    out.writeInt(settings.playMusic);
    out.writeInt(settings.fullScreen);
    out.writeInt(settings.showFps);
    out.writeInt(settings.firstTime);
    out.writeInt(settings.animateBall);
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
