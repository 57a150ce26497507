// The help shown before a first game: its lines appear one a second, or one
// per confirm press, and a press ends it only once all of them have been up
// for a second (or after one press more).
#include "screens/front_end.h"

#include "data/settings.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/video.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

namespace {

constexpr int kAllShown = 11;
constexpr int kStepsPerLine = 60;

struct HelpLine {
    int shownFrom;
    int y;
    const char* text;
};

constexpr HelpLine kLines[] = {
    {0, 40, "Use $H and $I to move $C"},
    {1, 52, "Press ENTER/Joy1 to lock/unlock camera"},
    {2, 64, "Hold ENTER/Joy1 and $u $d $H $I to scroll map"},
    {3, 88, "Locate $B to clear stage"},
    {4, 100, "Get 25 $D for extra $C"},
    {5, 112, "Get all $A to unlock bonus stages"},
    {6, 136, "$E will bounce you"},
    {7, 148, "$F will hurt you"},
    {8, 160, "$G will push you"},
    {9, 184, "When a level is cleared in GAME-mode the next one will"},
    {9, 196, "be unlocked in TRAINING-mode"},
    {10, 220, "Press F1 in game to view helpscreen"},
};

} // namespace

void showFirstTimeHelp()
{
    firstTime = false;
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG01.BMP");
    HeldFlag held = HeldFlag::atScreenStart();
    int shown = 0;
    int steps = 0;

    runFrameLoop(
        [&] {
            if (readActionPresses(held).confirm) {
                if (shown == kAllShown)
                    return true;
                ++shown;
                steps = 0;
                held.set();
            }
            advanceMenuScroll();
            if (++steps == kStepsPerLine && shown < kAllShown) {
                ++shown;
                steps = 0;
            }
            return false;
        },
        [&] {
            drawScrolledBackdrop(picture);
            gameFont.drawTextCentred("First time playing", 20, virtualScreen);
            for (const HelpLine& line : kLines) {
                if (shown >= line.shownFrom)
                    gameFont.drawText(line.text, 40, line.y, virtualScreen);
            }
        });

    if (picture)
        destroy_bitmap(picture);
}
