#include "play/counters_drawing.h"

#include "platform/font.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "play/play_globals.h"
#include "resources/game_graphics.h"

#include <allegro.h>

namespace {

constexpr int kIconSize = 12;
constexpr int kIconY = 4;
constexpr int kTextY = 6;

// Only the top-left corner of each icon's picture is shown. Pictures are
// loaded in the screen's depth; one that is not cannot be blitted masked.
void drawCounter(BITMAP* icon, int iconX, int textX, int32_t value)
{
    if (icon && virtualScreen && bitmap_color_depth(icon) == bitmap_color_depth(virtualScreen))
        masked_blit(icon, virtualScreen, 0, 0, iconX, kIconY, kIconSize, kIconSize);
    gameFont.drawText(catInt("x ", value), textX, kTextY, virtualScreen);
}

} // namespace

void drawCounters(const Progress& progress)
{
    drawCounter(goldBitmap, 4, 20, progress.gold);
    drawCounter(cupBitmap, 64, 80, progress.cups);
    drawCounter(lifeBitmap, 124, 140, progress.lives);
    drawCounter(timeBitmap, 184, 200, progress.secondsLeft);
}
