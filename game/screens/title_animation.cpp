// The title at start-up: a short wait, the jingle, then the ball's animation
// under the title picture, and a fade. Nothing skips it.
#include "screens/front_end.h"

#include "platform/frame_loop.h"
#include "platform/picture.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/fades.h"

#include <allegro.h>

namespace {

// All counts are logic steps. Frame 0 shows for 8 steps and frames 1 to 26 for 6 each, so the
// animation takes 8 + 26 * 6 = 164 steps after the 30-step wait.
constexpr int kWaitSteps = 30;
constexpr int kFirstFrameSteps = 8;
constexpr int kFrameSteps = 6;
constexpr int kFrameCount = 27;
// The strip holds the 27 frames side by side, so frame n starts at x = 39 * n; the last one starts
// at 1014.
constexpr int kFrameWidth = 39;
constexpr int kFrameHeight = 40;

} // namespace

void titleAnimation()
{
    BITMAP* logo = loadPicture("BITMAP\\GENERAL\\TITLE_LOGO.BMP");
    BITMAP* strip = loadPicture("BITMAP\\GENERAL\\TITLE_ANIM.BMP");
    int frame = 0;
    int waited = 0;
    bool running = false;
    int frameTimer = kFirstFrameSteps;

    runFrameLoop(
        [&] {
            if (!running) {
                // The step that brings waited to 30 plays the jingle; frameTimer starts counting
                // down on the next step.
                if (++waited == kWaitSteps) {
                    soundEffects[SND_JINGLE].playSample();
                    running = true;
                }
                return false;
            }
            if (--frameTimer > 0)
                return false;
            // When frame 26's time runs out the loop ends instead of advancing, so frame 26 is the
            // last picture that fadeOut fades.
            if (frame + 1 == kFrameCount)
                return true;
            ++frame;
            frameTimer = kFrameSteps;
            return false;
        },
        [&] {
            clear_to_color(virtualScreen, makecol(0, 0, 0));
            if (strip)
                masked_blit(strip, virtualScreen, kFrameWidth * frame, 0, 141, 93, kFrameWidth, kFrameHeight);
            // The logo is drawn after the strip, so its unmasked pixels cover the animation.
            if (logo)
                masked_blit(logo, virtualScreen, 0, 0, 0, 0, logo->w, logo->h);
        });

    fadeOut();
    if (logo)
        destroy_bitmap(logo);
    if (strip)
        destroy_bitmap(strip);
}
