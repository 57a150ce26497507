#include "settings.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "platform/log.h"
#include "platform/video.h"

bool playSound = true;
bool playMusic = true;
bool fullScreen = false;
bool showFps = false;
bool firstTime = true;
bool animateBall = true;

namespace {

// The launcher writes this file as "settings.dat"; the path helper finds
// either spelling, so both programs share one file.
constexpr const char* kSettingsFile = "SETTINGS.DAT";

// File order of the flags.
bool* const kFlags[] = {&playSound, &playMusic, &fullScreen, &showFps, &firstTime, &animateBall};

} // namespace

void loadSettingsFile()
{
    logger.writeLog("Loading SETTINGS.DAT");
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(kSettingsFile));
    if (!bytes) {
        logger.writeLog("Can't find SETTINGS.DAT. Using default!");
        // The window opened at start-up stays; the other three flags keep
        // their start values.
        playSound = true;
        playMusic = true;
        fullScreen = false;
        return;
    }
    // A short file reads as 0 (false) for the flags it lacks.
    pomrel::ByteReader reader(*bytes);
    for (bool* flag : kFlags)
        *flag = reader.readBool();
    // Start-up has just built the colour table over the same palette.
    applyScreenMode(ColourTable::keepForSamePalette);
}

void saveSettingsFile()
{
    logger.writeLog("Saving SETTINGS.DAT");
    pomrel::ByteWriter writer;
    for (const bool* flag : kFlags)
        writer.writeBool(*flag);
    if (!pomrel::writeFileBytes(pomrel::resolvePath(kSettingsFile), writer.bytes()))
        logger.writeLog("Error saving SETTINGS.DAT!");
}
