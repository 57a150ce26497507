/*
 * MenuCursor turns the up and down keys into a wrapping row with a repeat delay, and HandMadeMenu
 * pairs it with a held flag and a layout for drawing rows. runStayingMenu reads confirm and back
 * before the cursor moves each step.
 */
#include "screens/hand_made_menu.h"

#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/input.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/menu_backdrop.h"

namespace {
constexpr int kRepeatSteps = 8;
}

void MenuCursor::step()
{
    const bool down = downPressed();
    const bool up = upPressed();
    if (down && repeatCounter_ == 0) {
        soundEffects[SND_CURSOR].playSample();
        // Moving blocks the next move: while a key stays down the counter drops by one each step,
        // so the next move comes 8 steps later.
        repeatCounter_ = kRepeatSteps;
        // With 6 rows, row 5 goes to 0.
        row_ = row_ + 1 < rowCount_ ? row_ + 1 : 0;
    }
    if (up && repeatCounter_ == 0) {
        soundEffects[SND_CURSOR].playSample();
        repeatCounter_ = kRepeatSteps;
        row_ = row_ > 0 ? row_ - 1 : rowCount_ - 1;
    }
    // Letting go of both keys resets the counter, so a fresh press moves at once.
    if (!up && !down)
        repeatCounter_ = 0;
    else if (repeatCounter_ > 0)
        --repeatCounter_;
}

HandMadeMenu::HandMadeMenu(int rowCount, MenuRowsLayout layout)
    : held(HeldFlag::atScreenStart()), cursor(rowCount), layout(layout)
{
}

void HandMadeMenu::stepCursorAndScroll()
{
    cursor.step();
    advanceMenuScroll();
}

void HandMadeMenu::drawRow(int row, const char* text) const
{
    gameFont.drawText(text, layout.rowX, layout.firstRowY + kMenuRowHeight * row, virtualScreen);
}

void HandMadeMenu::drawCursor() const
{
    gameFont.drawText(layout.cursorGlyph, layout.cursorX, layout.firstRowY + kMenuRowHeight * row(), virtualScreen);
}

void runStayingMenu(HandMadeMenu& menu, const std::function<bool(int row)>& confirm, const std::function<void()>& draw)
{
    runFrameLoop(
        [&] {
            const ActionPresses presses = menu.readActions();
            if (presses.confirm) {
                // Set before confirm runs, so one press acts only once.
                menu.held.set();
                if (confirm(menu.row()))
                    return true;
            }
            if (presses.back)
                return true;
            menu.stepCursorAndScroll();
            return false;
        },
        draw);
}
