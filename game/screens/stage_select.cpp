// Training: the list of open stages. Each choice plays one attempt; when the
// player asks to record, the stage starts again in record mode.
#include "play/play_state.h"
#include "screens/front_end.h"

#include "data/stage_set.h"
#include "data/unlock_file.h"
#include "platform/font.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "play/stage_start.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"
#include "screens/play_loop.h"
#include "screens/stage_list.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxVisibleRows = 15;
constexpr int kRowTextSize = sizeof(MenuEntry::text);

// The stage's name with its marks: "$D " when all its gold was taken, "$A"
// when its cup was. A long name is cut so that the marks still fit.
const char* stageRowText(int stage)
{
    const char* marks = cat(stageAllGold[stage] == 1 ? "$D " : "", stageCupFound[stage] == 1 ? "$A" : "");
    char name[kRowTextSize];
    const std::size_t room = kRowTextSize - 2 - std::strlen(marks);
    std::strncpy(name, mapNames[stage], room);
    name[room] = '\0';
    return cat3(name, " ", marks);
}

void drawListScreen(BITMAP* picture)
{
    drawBackdrop(picture);
    gameFont.drawTextCentred("SELECT STAGE", 5, virtualScreen);
    gameFont.drawTextCentred(cat("Using Stage Set: ", stageSetTitle), 220, virtualScreen);
}

void playAttempt(int stage)
{
    PlayState& play = currentPlay;
    play.trainingMode = true;
    play.inputMode = INPUT_PLAY;
    std::snprintf(currentMapFile, sizeof currentMapFile, "%s", mapFiles[stage]);
    if (!startStage(play))
        return;
    while (runGame() == 1) {
        play.inputMode = INPUT_RECORD;
        play.recordDelay = 30;
        startStage(play);
    }
}

} // namespace

// Rows hold the open stages themselves, so a record with gaps still lists
// exactly the stages that are open.
void fillStageList(Menu& menu)
{
    const int stages = std::clamp(stageCount, 0, kUnlockEntries);
    int open = 0;
    for (int i = 0; i < stages; ++i)
        open += stageUnlocked[i] == 1;
    menu.allocateMenu(open);
    int row = 0;
    for (int i = 0; i < stages; ++i) {
        if (stageUnlocked[i] == 1)
            menu.setMenuEntry(row++, stageRowText(i), "", i, 0, true);
    }
    menu.setMenuArrows(45, 30, 45, 220);
    menu.visibleRows = std::min(open, kMaxVisibleRows);
}

void stageSelect()
{
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG02.BMP");
    Menu menu;
    fillStageList(menu);

    if (menu.count == 0) {
        // Only a damaged unlock record opens no stage at all.
        drawListScreen(picture);
        gameFont.drawText("No open stages!", 40, 40, virtualScreen);
        waitForButton();
    } else {
        for (;;) {
            drawListScreen(picture);
            const int row = menu.runMenu(40, 40);
            if (row == kMenuBack)
                break;
            playAttempt(menu.entries[row].value);
        }
    }

    menu.freeMenuEntries();
    if (picture)
        destroy_bitmap(picture);
}
