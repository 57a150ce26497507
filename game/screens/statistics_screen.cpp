// The play statistics and the share of each stage set's gold and cups taken,
// until any button.
#include "screens/front_end.h"

#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"

#include <allegro.h>

#include <algorithm>

// Each death cause's share of all deaths, in whole per cent. It is refilled every time the screen
// opens and is global so that resetScreensState can zero it.
int32_t deathShares[3] = {};

namespace {

// Whole per cent (toward zero) of the loaded set's stages whose mark is set;
// 0 for a set without stages.
int32_t percentOfStages(const int32_t* marks)
{
    // Clamped, so at most kUnlockEntries marks are read and a negative count counts as no stages.
    const int32_t stages = std::clamp(stageCount, 0, kUnlockEntries);
    if (stages == 0)
        return 0;
    // Only a mark of exactly 1 counts. For example, 7 of 30 stages gives 7 * 100 / 30 = 23.
    const int32_t marked = int32_t(std::count(marks, marks + stages, 1));
    return marked * 100 / stages;
}

void drawLine(int y, const char* text) { gameFont.drawText(text, 40, y, virtualScreen); }

const char* deathLine(const char* cause, int32_t index)
{
    // For 5 deaths at a share of 25 this reads as the cause, then "5 (25%)".
    return cat(catIntCat(cause, stats.deaths[index], " ("), catIntCat("", deathShares[index], "%)"));
}

} // namespace

void statisticsScreen()
{
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BGCRED.BMP");
    // Computed once, before the loop, since nothing in the loop changes stats.
    for (int32_t i = 0; i < kDeathCauseCount; ++i)
        deathShares[i] = percentOf(stats.deaths, kDeathCauseCount, stats.deaths[i]);
    const int32_t goldPercent = percentOfStages(stageAllGold);
    const int32_t cupPercent = percentOfStages(stageCupFound);

    // A button still down from the choice that opened this screen does not close it at once.
    HeldFlag held = HeldFlag::atScreenStart();
    runFrameLoop(
        [&] {
            if (anyButtonPressed(held))
                return true;
            // The backdrop scrolls once per logic step, so its speed follows the tick rate, not
            // the frame rate.
            advanceMenuScroll();
            return false;
        },
        [&] {
            drawScrolledBackdrop(picture);
            drawLine(16, catIntCat("Game started: ", stats.gamesStarted, " times"));
            drawLine(28, catIntCat("Game cleared: ", stats.gamesCleared, " times"));
            drawLine(52, catIntCat("Total $D : ", goldPercent, "%"));
            drawLine(64, catIntCat("Total $A : ", cupPercent, "%"));
            drawLine(88, catInt("Total $C wasted: ", stats.ballsLost));
            drawLine(100, deathLine("$C killed by $F : ", deathsByEnemy));
            drawLine(112, deathLine("$C killed by $J : ", deathsByTimeout));
            drawLine(124, deathLine("$C killed by other: ", deathsByOther));
            drawLine(148, catInt("Demos saved: ", stats.demosSaved));
            drawLine(160, catIntCat("Total gametime: ", stats.playMinutes, " minutes"));
        });

    if (picture)
        destroy_bitmap(picture);
}
