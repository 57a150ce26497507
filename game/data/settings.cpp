#include "settings.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "common/settings_format.h"
#include "platform/log.h"
#include "platform/video.h"

bool firstTime = true;
bool animateBall = true;

namespace {

// The launcher writes this file as "settings.dat"; the path helper finds
// either spelling, so both programs share one file.
constexpr const char* kSettingsFile = "SETTINGS.DAT";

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
    // Only a stored 1 is on; a short file reads as 0 (off) for the flags it lacks.
    const pomrel::SettingsRecord stored = pomrel::parseSettingsFile(*bytes);
    playSound = stored.playSound == 1;
    playMusic = stored.playMusic == 1;
    fullScreen = stored.fullScreen == 1;
    showFps = stored.showFps == 1;
    firstTime = stored.firstTime == 1;
    animateBall = stored.animateBall == 1;
    // Start-up has just built the colour table over the same palette.
    applyScreenMode(ColourTable::keepForSamePalette);
}

void saveSettingsFile()
{
    logger.writeLog("Saving SETTINGS.DAT");
    const pomrel::SettingsRecord flags{
        .playSound = playSound,
        .playMusic = playMusic,
        .fullScreen = fullScreen,
        .showFps = showFps,
        .firstTime = firstTime,
        .animateBall = animateBall,
    };
    if (!pomrel::writeFileBytes(pomrel::resolvePath(kSettingsFile), pomrel::writeSettingsFile(flags)))
        logger.writeLog("Error saving SETTINGS.DAT!");
}
