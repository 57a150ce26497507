/*
 * Keeps the shared scroll offset and draws the backdrop and logo into virtualScreen, using
 * menuBackground and logoBitmap; each drawing call returns or draws black on a null bitmap.
 */
#include "screens/menu_backdrop.h"

#include "platform/video.h"
#include "resources/game_graphics.h"

int32_t menuScrollX = 0;

namespace {

constexpr int kWidth = 320;
constexpr int kLogoY = 40;

// A 200-pixel-wide logo goes at x 60.
int logoX(const BITMAP* logo) { return (kWidth - logo->w) / 2; }

} // namespace

void advanceMenuScroll()
{
    if (++menuScrollX >= kWidth)
        menuScrollX = 0;
}

void drawScrolledBackdrop(BITMAP* picture)
{
    clear_to_color(virtualScreen, makecol(0, 0, 0));
    if (!picture)
        return;
    const int s = menuScrollX;
    // With s 100, picture columns 0..219 land at x 100..319, and the second blit puts columns
    // 220..319 at x 0..99.
    masked_blit(picture, virtualScreen, 0, 0, s, 0, kWidth - s, picture->h);
    if (s > 0)
        masked_blit(picture, virtualScreen, kWidth - s, 0, 0, 0, s, picture->h);
}

void drawBackdrop(BITMAP* picture)
{
    if (picture)
        blit(picture, virtualScreen, 0, 0, 0, 0, kWidth, 240);
    else
        clear_to_color(virtualScreen, makecol(0, 0, 0));
}

void drawMenuBackdrop() { drawScrolledBackdrop(menuBackground); }

void drawMenuLogo()
{
    BITMAP* logo = logoBitmap;
    if (logo)
        masked_blit(logo, virtualScreen, 0, 0, logoX(logo), kLogoY, logo->w, logo->h);
}

void drawGrown(BITMAP* picture, int x, int y, int grow)
{
    if (!picture)
        return;
    // With grow 3, a 100×40 picture is drawn 106×46 at (x - 3, y - 3).
    masked_stretch_blit(picture, virtualScreen, 0, 0, picture->w, picture->h, x - grow, y - grow, picture->w + 2 * grow,
                        picture->h + 2 * grow);
}

void drawPulsingLogo(int grow)
{
    BITMAP* logo = logoBitmap;
    if (logo)
        drawGrown(logo, logoX(logo), kLogoY, grow);
}
