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
#include "screens/message_box.h"

#include <allegro.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kCopyName = "data\\extra.stg";

// Without the source nothing is written: an empty or partial copy would show
// up in the list of stage sets as a set that cannot be played.
bool copyExtraStageSet()
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("data\\pomreldata.dat"));
    return bytes && pomrel::writeFileBytes(pomrel::resolvePath(kCopyName), *bytes);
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

bool extraStagesCopied()
{
    std::error_code error;
    return std::filesystem::is_regular_file(pomrel::resolvePath(kCopyName), error);
}

bool unlockExtraStages()
{
    if (!copyExtraStageSet()) {
        // Reported like a failed save of the unlock file; the congratulations
        // would tell of stages that are not there.
        logger.writeLog("Unable to copy EXTRA STAGES");
        messageBox("Error", "Unable to copy EXTRA STAGES");
        return false;
    }
    showCongratulations();
    return true;
}
