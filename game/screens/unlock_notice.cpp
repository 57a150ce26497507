/*
 * Builds the notice bitmap, snapshots the current frame and plays the life sound. It then runs 80
 * logic steps that redraw the snapshot with the notice stretched by the zoom, and finally frees
 * both bitmaps.
 */
#include "screens/unlock_notice.h"

#include "data/stage_set.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/screen_snapshot.h"

#include <allegro.h>

namespace {

constexpr int kNoticeWidth = 200;
constexpr int kNoticeHeight = 40;
constexpr int kNoticeSteps = 80;
constexpr int kZoomStep = 2;
constexpr int kZoomMost = 40;

// The group's name on the mask colour, so that only the text shows.
BITMAP* makeNotice(const char* groupName)
{
    BITMAP* notice = create_bitmap(kNoticeWidth, kNoticeHeight);
    if (!notice)
        return nullptr;
    clear_to_color(notice, makecol(255, 0, 255));
    gameFont.drawTextCentred("Unlocked", 0, notice);
    gameFont.drawTextCentred(groupName, 12, notice);
    return notice;
}

} // namespace

void showUnlocked(int32_t group)
{
    BITMAP* notice = makeNotice(stageGroups[group].groupName);
    BITMAP* snapshot = snapshotOfVirtualScreen();
    soundEffects[SND_LIFE].playSample();

    // The zoom swings 0 -> 40 -> 0 twice, 2 a step.
    int zoom = 0;
    int zoomStep = kZoomStep;
    int steps = 0;
    runFrameLoop(
        [&] {
            // Zoom runs 2, 4 … 40, then 38 … 0, so each swing takes 40 steps and the 80 steps make
            // two swings.
            zoom += zoomStep;
            if (zoom >= kZoomMost)
                zoomStep = -kZoomStep;
            else if (zoom <= 0)
                zoomStep = kZoomStep;
            return ++steps >= kNoticeSteps;
        },
        [&] {
            if (!virtualScreen)
                return;
            if (snapshot)
                blit(snapshot, virtualScreen, 0, 0, 0, 0, 320, 240);
            if (notice)
                masked_stretch_blit(notice, virtualScreen, 0, 0, kNoticeWidth, kNoticeHeight, 60 - 4 * zoom, 140 - zoom,
                                    kNoticeWidth + 8 * zoom, kNoticeHeight + 2 * zoom);
        });

    if (snapshot)
        destroy_bitmap(snapshot);
    if (notice)
        destroy_bitmap(notice);
}
