// Plays each of the game's sound effects on demand.
#include "screens/front_end.h"

#include "resources/sound_effects.h"
#include "screens/hand_made_menu.h"
#include "screens/menu_backdrop.h"

namespace {

// Row i plays effect slot i; the last row is "Return".
constexpr const char* kRows[] = {"$D Pick up", "$A Pick up", "Die",        "Record Start", "Teleport",
                                 "Vandrik",    "Cursor",     "Extra Life", "Bounced",      "Return"};
constexpr int kRowCount = int(sizeof kRows / sizeof kRows[0]);
constexpr int kReturnRow = kRowCount - 1;
static_assert(kReturnRow == SND_JUMP + 1, "one row for each effect up to the jump");

} // namespace

void soundTest()
{
    HandMadeMenu menu(kRowCount, {140, 120, 120, "$E"});
    runStayingMenu(
        menu,
        [](int row) {
            if (row == kReturnRow)
                return true;
            soundEffects[row].playSample();
            return false;
        },
        [&] {
            drawMenuBackdrop();
            drawMenuLogo();
            for (int i = 0; i < kRowCount; ++i)
                menu.drawRow(i, kRows[i]);
            menu.drawCursor();
        });
}
