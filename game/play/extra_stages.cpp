#include "play/extra_stages.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/video.h"
#include "resources/font.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

namespace {

// Without the source nothing is written: an empty or partial copy would show
// up in the list of stage sets as a set that cannot be played.
void copyExtraStageSet()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("data\\pomreldata.dat"));
    if (!bytes || !pomrel::writeFileBytes(pomrel::resolvePath("data\\extra.stg"), *bytes))
        logger.writeLog("Unable to copy EXTRA STAGES");
}

void showCongratulations()
{
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG01.bmp");
    // The button that ended the stage may still be down.
    HeldFlag held = HeldFlag::atScreenStart();
    runFrameLoop(
        [&] {
            advanceMenuScroll();
            return anyButtonPressed(held);
        },
        [&] {
            if (!virtualScreen)
                return;
            drawScrolledBackdrop(picture);
            gameFont.drawTextCentred("Congratulations for finding all $A", 72, virtualScreen);
            gameFont.drawTextCentred("You have unlocked the EXTRA STAGES!", 84, virtualScreen);
            gameFont.drawTextCentred("Go to SETTINGS - STAGESET to load these", 112, virtualScreen);
            gameFont.drawTextCentred("new levels!", 124, virtualScreen);
        });
    if (picture)
        destroy_bitmap(picture);
}

} // namespace

void unlockExtraStages()
{
    copyExtraStageSet();
    showCongratulations();
}
