// The modal loop of the list menu: cursor keys with their own repeat, the
// three actions under the held rule, and the drawing over the caller's picture.
#include "screens/menu.h"

#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/input_state.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/screen_snapshot.h"

#include <allegro.h>

#include <memory>

namespace {

constexpr int kFirstRepeatDelay = 16;
constexpr int kRepeatDelay = 3;
constexpr int kCursorGap = 24;

struct BitmapDeleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using OwnedBitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

} // namespace

int Menu::runMenu(int x, int y)
{
    if (count < 1 || !hasSelectableEntry())
        return kMenuBack;

    // The caller's picture, put back under the rows every frame.
    const OwnedBitmap backdrop(snapshotOfVirtualScreen());
    // Unlike the usual screen start the flag is set whatever is down, so
    // confirm and back count only after everything has been up for a step.
    HeldFlag held(true);
    int repeatDelay = kFirstRepeatDelay;
    int repeatCounter = 0;
    int result = kMenuBack;

    runFrameLoop(
        [&] {
            bool confirm = false, back = false, record = false;
            readButtons(confirm, back, record);
            const bool up = upPressed(), down = downPressed(), left = leftPressed(), right = rightPressed();
            const bool anyDirection = up || down || left || right;

            // Directions are not under the held rule: one held when the menu
            // opens moves the cursor at once.
            if ((up || left) && repeatCounter == 0) {
                soundEffects[SND_CURSOR].playSample();
                repeatCounter = repeatDelay;
                repeatDelay = kRepeatDelay;
                selected = previousMenuEntry(selected);
            } else if ((down || right) && repeatCounter == 0) {
                soundEffects[SND_CURSOR].playSample();
                repeatCounter = repeatDelay;
                repeatDelay = kRepeatDelay;
                selected = nextMenuEntry(selected);
            }

            // Neither is DEL under the held rule.
            if (deletable && currentInput.keys[KEY_DEL]) {
                result = kMenuDelete;
                return true;
            }
            if (held.counts(back)) {
                result = kMenuBack;
                return true;
            }
            // The record action is not input here: it neither confirms nor
            // keeps the flag set.
            if (!confirm && !back && !anyDirection)
                repeatDelay = kFirstRepeatDelay;
            held.update(confirm || back || anyDirection);

            if (!anyDirection)
                repeatCounter = 0;
            else if (repeatCounter > 0)
                --repeatCounter;

            if (held.counts(confirm)) {
                result = selected;
                return true;
            }
            return false;
        },
        [&] {
            if (backdrop && virtualScreen)
                blit(backdrop.get(), virtualScreen, 0, 0, 0, 0, 320, 240);
            drawMenu(x, y);
        });
    return result;
}

void Menu::drawMenu(int x, int y) const
{
    for (int i = 0; i < visibleRows; ++i) {
        const int index = top + i;
        // A window the caller made larger than the list shows only the rows there are.
        if (index < 0 || index >= count)
            continue;
        const MenuEntry& entry = entries[index];
        const BitmapFont& font = entry.textFont ? *entry.textFont : gameFont;
        if (entry.plainText)
            font.drawPlainText(entry.text, x, y + rowHeight * i, virtualScreen);
        else
            font.drawText(entry.text, x, y + rowHeight * i, virtualScreen);
    }
    if (top > 0)
        gameFont.drawText("$u", upX, upY, virtualScreen);
    if (top < count - visibleRows)
        gameFont.drawText("$d", downX, downY, virtualScreen);
    gameFont.drawText("$r", x - kCursorGap, y + rowHeight * row, virtualScreen);
    if (selected >= 0 && selected < count)
        gameFont.drawText(entries[selected].description, descX, descY, virtualScreen);
}
