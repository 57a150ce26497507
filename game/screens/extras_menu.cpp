// The extras: sound test, jukebox, statistics, credits, and the help or,
// once a game has been cleared, the ending scene again.
#include "screens/front_end.h"

#include "data/settings.h"
#include "data/statistics.h"
#include "resources/game_songs.h"
#include "resources/sound_effects.h"
#include "screens/ending.h"
#include "screens/hand_made_menu.h"
#include "screens/menu_backdrop.h"

namespace {

enum ExtrasRow { ROW_SOUND_TEST, ROW_JUKEBOX, ROW_STATISTICS, ROW_ABOUT, ROW_OUTRO_OR_HELP, ROW_RETURN, ROW_COUNT };

bool outroOpen() { return stats.gamesCleared != 0; }

// Runs `screen` with the menu song stopped and `flag` forced on, then puts
// both back as they were.
void withMenuSongStopped(bool& flag, void (*screen)())
{
    menuSong.stopSong();
    const bool before = flag;
    flag = true;
    screen();
    flag = before;
    menuSong.playSong();
}

// True when the row leaves the menu.
bool confirmRow(int row)
{
    switch (row) {
    case ROW_SOUND_TEST:
        withMenuSongStopped(playSound, soundTest);
        break;
    case ROW_JUKEBOX:
        withMenuSongStopped(playMusic, jukebox);
        break;
    case ROW_STATISTICS:
        statisticsScreen();
        break;
    case ROW_ABOUT:
        creditsList();
        break;
    case ROW_OUTRO_OR_HELP:
        if (outroOpen()) {
            menuSong.stopSong();
            playEnding();
            menuSong.playSong();
        } else {
            showFirstTimeHelp();
        }
        break;
    default:
        return true;
    }
    return false;
}

} // namespace

void extrasMenu()
{
    HandMadeMenu menu(ROW_COUNT, {140, 140, 120});
    runStayingMenu(
        menu,
        [](int row) {
            soundEffects[SND_GOLD].playSample();
            return confirmRow(row);
        },
        [&] {
            drawMenuBackdrop();
            drawMenuLogo();
            const char* rows[ROW_COUNT] = {
                "Sound test", "Jukebox", "Statistics", "About", outroOpen() ? "Outro" : "Help", "Return"};
            for (int i = 0; i < ROW_COUNT; ++i)
                menu.drawRow(i, rows[i]);
            menu.drawCursor();
        });
}
