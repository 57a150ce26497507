/*
 * Asks whether to leave the current game. The box and question are drawn once onto the virtual
 * screen, then the two-row menu runs over that frame.
 */
#include "screens/exit_question.h"

#include "platform/font.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "screens/menu.h"

namespace {

// The values are the row indices, so runMenu's result compares directly with ANSWER_YEAH.
enum Answer { ANSWER_NO = 0, ANSWER_YEAH = 1 };

} // namespace

bool confirmExit(BITMAP* box)
{
    Menu menu;
    menu.allocateMenu(2);
    menu.setMenuEntry(ANSWER_NO, "No!", "", 0, 0, true);
    menu.setMenuEntry(ANSWER_YEAH, "Yeah!", "", 0, 0, true);
    if (virtualScreen) {
        if (box)
            drawTranslucent(virtualScreen, box, (320 - box->w) / 2, 60, 128);
        gameFont.drawTextCentred("Exit current game?", 90, virtualScreen);
    }
    return menu.runMenu(150, 106) == ANSWER_YEAH;
}
