// The game's entry point: start-up, the main-menu loop and shutdown, each in
// a fixed order that the log records.
#include "data/map.h"
#include "resources/picture.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "pending_steps.h"
#include "platform/build_config.h"
#include "platform/fps.h"
#include "platform/log.h"
#include "platform/timer.h"
#include "platform/utilities.h"
#include "platform/video.h"
#include "play/fades.h"
#include "play/game_graphics.h"
#include "resources/font.h"
#include "resources/game_songs.h"
#include "resources/sound_effects.h"
#include "screens/demo_list.h"


#include <allegro.h>

namespace {

enum MainMenuEntry { MENU_PLAY, MENU_TRAINING, MENU_DEMO_PLAYBACK, MENU_SETTINGS, MENU_EXTRA, MENU_EXIT };
enum NewGameEntry { NEW_GAME, NEW_GAME_CONTINUE };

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

// A game from the Play menu: New Game from the first group, Continue from a
// chosen open group.
void startPlay(int group, bool offerHelp)
{
    pending::trainingMode = false;
    pending::inputMode = pending::INPUT_PLAY;
    fadeOut();
    menuSong.stopSong();
    if (offerHelp && firstTime)
        pending::showFirstTimeHelp();
    countStats = true;
    pending::startGame(group);
    pending::runGame();
}

void playMenu()
{
    for (;;) {
        const int choice = pending::newGameMenu();
        if (choice == NEW_GAME) {
            startPlay(0, true);
            return;
        }
        if (choice != NEW_GAME_CONTINUE)
            return;
        // Backing out of the group list returns to the Play menu, not the main menu.
        const int group = pending::groupPicker();
        if (group != -1) {
            startPlay(group, false);
            return;
        }
    }
}

void mainLoop()
{
    for (;;) {
        if (!menuSong.playing)
            menuSong.playSong();
        switch (pending::mainMenu()) {
        case MENU_PLAY:
            playMenu();
            break;
        case MENU_TRAINING:
            fadeOut();
            menuSong.stopSong();
            countStats = true;
            pending::stageSelect();
            break;
        case MENU_DEMO_PLAYBACK:
            fadeOut();
            menuSong.stopSong();
            countStats = false;
            demoList();
            break;
        case MENU_SETTINGS:
            pending::settingsMenu();
            break;
        case MENU_EXTRA:
            pending::extrasMenu();
            break;
        case MENU_EXIT:
            return;
        default:
            break;
        }
    }
}

void shutDown()
{
    fadeOut();
    menuSong.freeSong();
    saveSettingsFile();
    saveStats();
    logger.writeLog("Stopping gameTimer");
    stopTimer();
    logger.writeLog("--- Cleaning up ---");
    logger.setIndent(1);
    freeMap();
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

    loadFontAndSheet();
    logger.writeLog("Loading SoundEffects");
    loadSoundEffects();
    loadStageSet("DEFAULT.STG");
    loadSettingsFile();
    loadStats();
    logger.writeLog("Loading Graphics");
    loadGameGraphics();

    logger.setIndent(0);
    logger.writeLog("--- Done Loading ---");

    pending::titleAnimation();
    menuSong.loadSong("MUSIC\\wander.it");
    countUp(stats.gamesStarted);

    mainLoop();
    shutDown();
    return 0;
}
