// The game's entry point: start-up, the main-menu loop and shutdown, each in
// a fixed order that the log records.
#include "data/map.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "main_loop.h"
#include "platform/build_config.h"
#include "platform/display_loss.h"
#include "platform/font.h"
#include "platform/fps.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "platform/quit_request.h"
#include "platform/timer.h"
#include "platform/utilities.h"
#include "platform/video.h"
#include "play/play_globals.h"
#include "play/stage_enemies.h"
#include "resources/game_graphics.h"
#include "resources/game_songs.h"
#include "resources/sound_effects.h"
#include "screens/fades.h"
#include "screens/front_end.h"

#include <allegro.h>

namespace {

void startUpLog()
{
    logger.openLog("pomrel.log");
    logger.setLogEnabled(true);
    logger.setIndent(0);
    logger.writeLog("*********************");
    logger.writeLog("POMREL is starting up");
    logger.writeLog("Version is 1.1");
    logger.writeLog("*********************");
    logger.writeLog("--- Starting up ---");
    logger.setIndent(1);
}

void detectJoystick()
{
    logger.writeLog("Detecting joystick");
    install_joystick(JOY_TYPE_AUTODETECT);
    logger.writeLog(num_joysticks > 0 ? "Joystick detected" : "No joystick detected");
}

void startSound()
{
    logger.writeLog("Starting fMod");
    if (!startSoundLibrary())
        logger.writeLog("Unable to initialize FMOD");
}

void loadFontAndSheet()
{
    logger.writeLog("Loading Font");
    gameFont.loadFont("DATA\\FONT.FNT");
    gameFont.sheet = loadPicture("BITMAP\\GENERAL\\FONT.BMP");
    if (!gameFont.sheet)
        logger.writeLog("Unable to load FONT.BMP");
}

// What shutdown must know of how far the game came.
struct RunState {
    bool storedFilesLoaded = false;
    bool endedFromOutside = false;
};

void loadEverything(RunState& run)
{
    loadFontAndSheet();
    logger.writeLog("Loading SoundEffects");
    loadSoundEffects();
    loadStageSet("DEFAULT.STG");
    loadSettingsFile();
    loadStats();
    run.storedFilesLoaded = true;
    logger.writeLog("Loading Graphics");
    loadGameGraphics();

    logger.setIndent(0);
    logger.writeLog("--- Done Loading ---");
}

// After the main menu's Exit the picture fades; a request from outside ends
// at once. Settings and statistics are saved only once they were loaded:
// saving the start values would overwrite what the player has stored.
void shutDown(const RunState& run)
{
    stopLeavingOnQuit();
    // Left in the middle of loading, the log is still indented.
    logger.setIndent(0);
    if (!run.endedFromOutside)
        fadeOut();
    menuSong.freeSong();
    if (run.storedFilesLoaded) {
        saveSettingsFile();
        saveStats();
    }
    logger.writeLog("Stopping gameTimer");
    stopTimer();
    logger.writeLog("--- Cleaning up ---");
    logger.setIndent(1);
    freeStage();
    logger.writeLog("Destroying Font");
    gameFont.destroyFont();
    logger.writeLog("Stopping fMod");
    closeSoundLibrary();
    logger.writeLog("Stopping Allegro");
    logger.indentMore();
    shutdownVideo();
    logger.indentLess();
    logger.indentLess();
    logger.writeLog("--- Done cleaing up ---");
}

} // namespace

int WinMain()
{
    startUpLog();

    screenWidth = buildConfig.width;
    screenHeight = buildConfig.height;
    logger.writeLog(buildConfig.renderingLine);
    logger.writeLog(buildConfig.colorLine);

    if (!initVideo(screenWidth, screenHeight, true))
        return reportGraphicsStartFailure();
    installQuitSignals();
    endGameOnDisplayLoss();

    logger.writeLog("Started Allegro");
    set_display_switch_mode(SWITCH_BACKGROUND);
    logger.writeLog("Setting switchMode");
    clear_to_color(virtualScreen, makecol(0, 0, 0));
    detectJoystick();

    randomize();
    set_window_title("Pomrel");
    // No handler: the window's close button does nothing.
    set_close_button_callback(nullptr);

    startSound();

    startFps();
    logger.writeLog("Starting gameTimer");
    startTimer(60);

    // Loaders may show a message screen, which reads input and so may leave
    // on a request from outside as well.
    RunState run;
    try {
        loadEverything(run);
        titleAnimation();
        menuSong.loadSong("MUSIC\\wander.it");
        countUp(stats.gamesStarted);
        runMainLoop();
    } catch (const QuitRequested&) {
        run.endedFromOutside = true;
    }
    shutDown(run);
    return 0;
}
