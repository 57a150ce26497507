/*
 * Shows the extra-stage unlock notice over the dimmed BG01 picture with the backdrop scrolling. It
 * ends when a new button press arrives, then frees the picture.
 */
#include "screens/extra_stages_notice.h"

#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/video.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

void showExtraStagesNotice()
{
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG01.bmp");
    // The button that ended the stage may still be down.
    HeldFlag held = HeldFlag::atScreenStart();
    runFrameLoop(
        [&] {
            // The scroll advances in each step, including the one whose press ends the notice.
            advanceMenuScroll();
            return anyButtonPressed(held);
        },
        [&] {
            // With no virtual screen nothing is drawn, but the loop still waits for a button.
            if (!virtualScreen)
                return;
            drawScrolledBackdrop(picture);
            gameFont.drawTextCentred("Congratulations for finding all $A", 72, virtualScreen);
            gameFont.drawTextCentred("You have unlocked the EXTRA STAGES!", 84, virtualScreen);
            gameFont.drawTextCentred("Go to SETTINGS - STAGESET to load these", 112, virtualScreen);
            gameFont.drawTextCentred("new levels!", 124, virtualScreen);
        });
    // Null when the picture failed to load.
    if (picture)
        destroy_bitmap(picture);
}
