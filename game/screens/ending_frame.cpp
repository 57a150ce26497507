/*
 * Draws one ending frame back to front, so each layer covers the ones before it. The order is
 * water, sky, wave, sun, cliff, then the overlay and closing line, and the credits last. A picture
 * that failed to load is skipped.
 */
#include "screens/ending_frame.h"

#include "platform/font.h"
#include "platform/translucency.h"
#include "resources/game_graphics.h"

namespace {

constexpr int kClosingLineY = 108;

void drawPlain(BITMAP* picture, BITMAP* target, int x, int y)
{
    if (picture)
        blit(picture, target, 0, 0, x, y, picture->w, picture->h);
}

void drawMasked(BITMAP* picture, BITMAP* target, int x, int y)
{
    if (picture)
        masked_blit(picture, target, 0, 0, x, y, picture->w, picture->h);
}

} // namespace

void drawEndingFrame(const EndingScene& scene, const EndingResources& resources, BITMAP* target)
{
    if (!target)
        return;
    // Sky and water between them cover the screen; without one of them the
    // frames before would show through.
    if (!resources.sky || !resources.water)
        clear_to_color(target, makecol(0, 0, 0));

    // The water's top edge sits on the horizon.
    drawPlain(resources.water, target, 0, kEndingHorizonY);
    // The sky's bottom edge sits on the horizon, so its height sets where it starts; a 176-high
    // sky starts at y 0.
    if (resources.sky)
        drawPlain(resources.sky, target, 0, kEndingHorizonY - resources.sky->h);
    resources.wave.drawAnim(int(scene.waveX), kEndingHorizonY);
    drawMasked(resources.sun, target, int(scene.sunX), int(scene.sunY));
    drawMasked(resources.cliff, target, int(scene.cliffX), int(scene.cliffY));

    // The closing-line overlay keeps the darkening drawn at whatever alpha it reached, truncated
    // to int.
    if (scene.overlay != OVERLAY_NONE)
        drawTranslucent(target, overlayBitmap, 0, 0, int(scene.overlayAlpha));
    if (scene.overlay == OVERLAY_CLOSING_LINE)
        gameFont.drawTextCentred("Thank you for playing!", kClosingLineY, target);

    // Drawn last so the credits stay on top of the darkening.
    drawMasked(resources.credits, target, 0, int(scene.creditsY));
}
