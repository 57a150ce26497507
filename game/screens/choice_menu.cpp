/*
 * Runs a menu of the given rows until a row is confirmed or back is pressed. It returns the
 * confirmed row's index, or backResult on back. Each step checks confirm before back, then runs
 * the optional step hook and moves the cursor.
 */
#include "screens/choice_menu.h"

#include "platform/fps.h"
#include "platform/frame_loop.h"
#include "resources/sound_effects.h"
#include "screens/hand_made_menu.h"
#include "screens/menu_backdrop.h"

int runChoiceMenu(const std::vector<const char*>& rows, std::optional<int> backResult, const ChoiceMenuHooks& hooks)
{
    startFps();
    HandMadeMenu menu(int(rows.size()), {140, 140, 120});
    int result = 0;
    runFrameLoop(
        [&] {
            const ActionPresses presses = menu.readActions();
            if (presses.confirm) {
                soundEffects[SND_GOLD].playSample();
                result = menu.row();
                return true;
            }
            // Back ends the menu only when backResult is given; otherwise it is ignored.
            if (presses.back && backResult) {
                result = *backResult;
                return true;
            }
            // Runs only on steps that did not end the menu, before the cursor moves.
            if (hooks.step)
                hooks.step();
            menu.stepCursorAndScroll();
            return false;
        },
        [&] {
            drawMenuBackdrop();
            if (hooks.drawDecoration)
                hooks.drawDecoration();
            else
                drawMenuLogo();
            for (int i = 0; i < int(rows.size()); ++i)
                menu.drawRow(i, rows[std::size_t(i)]);
            // Drawn after the rows so it shows on top of them.
            menu.drawCursor();
        });
    return result;
}
