// The settings: five switches, the stage-set list and "Return". A switch
// changes at once; everything is saved at shutdown.
#include "screens/front_end.h"

#include "data/settings.h"
#include "data/stage_set.h"
#include "platform/font.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "resources/game_songs.h"
#include "screens/hand_made_menu.h"
#include "screens/menu_backdrop.h"

namespace {

enum SettingsRow { ROW_SOUND, ROW_MUSIC, ROW_FULL_SCREEN, ROW_ANIMATE, ROW_FPS, ROW_STAGE_SET, ROW_RETURN, ROW_COUNT };

struct Switch {
    const char* label;
    bool* flag;
};

const Switch kSwitches[] = {
    {"Play Sound: ", &playSound},       {"Play Music: ", &playMusic}, {"Full screen: ", &fullScreen},
    {"Animate Pomrel: ", &animateBall}, {"Show FPS: ", &showFps},
};

void toggleMusic()
{
    if (!playMusic) {
        playMusic = true;
        menuSong.playSong();
        return;
    }
    // The stop reaches the song only while music still counts as on.
    menuSong.stopSong();
    playMusic = false;
}

// True when the row leaves the menu.
bool confirmRow(int row)
{
    switch (row) {
    case ROW_SOUND:
        playSound = !playSound;
        break;
    case ROW_MUSIC:
        toggleMusic();
        break;
    case ROW_FULL_SCREEN:
        fullScreen = !fullScreen;
        applyScreenMode();
        break;
    case ROW_ANIMATE:
        animateBall = !animateBall;
        break;
    case ROW_FPS:
        showFps = !showFps;
        break;
    case ROW_STAGE_SET:
        stageSetPicker();
        break;
    default:
        return true;
    }
    return false;
}

} // namespace

void settingsMenu()
{
    HandMadeMenu menu(ROW_COUNT, {120, 128, 100});
    runStayingMenu(menu, confirmRow, [&] {
        drawMenuBackdrop();
        drawMenuLogo();
        for (int i = 0; i < ROW_STAGE_SET; ++i) {
            const Switch& s = kSwitches[i];
            menu.drawRow(i, cat(s.label, pickText(*s.flag, "$E", "$F")));
        }
        menu.drawRow(ROW_STAGE_SET, "Stage Set");
        menu.drawRow(ROW_RETURN, "Return");
        menu.drawCursor();
        gameFont.drawTextCentred(cat("Using Stage Set: ", stageSetTitle), 220, virtualScreen);
    });
}
