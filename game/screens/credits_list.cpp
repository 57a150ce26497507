// The "About" screen: the credit lines one after another, pulsing with the
// logo over a fountain of sparks, until any button.
#include "screens/front_end.h"

#include "data/map.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/held_flag.h"
#include "platform/input.h"
#include "platform/utilities.h"
#include "platform/video.h"
#include "play/particles.h"
#include "screens/menu_backdrop.h"
#include "screens/pulse_counter.h"

#include <allegro.h>

#include <array>

namespace {

// The lines the pulse cycles through, in order.
constexpr const char* kCredits[] = {
    "CODE:: The Pomrel team", "BITMAP:: The Pomrel team", "MUSIC:: The Pomrel team",
    "SFX:: The Pomrel team",  "LEVELS:: The Pomrel team",
};
// Taken from the array, so a line added above needs no other change.
constexpr int kCreditCount = int(sizeof kCredits / sizeof kCredits[0]);
constexpr int kStripWidth = 200;
constexpr int kStripHeight = 18;
constexpr int kSparkLife = 60;

// Renders one credit line once onto a 200x18 strip filled with magenta behind the centred text.
// Returns null when the bitmap cannot be made.
BITMAP* makeStrip(const char* text)
{
    BITMAP* strip = create_bitmap(kStripWidth, kStripHeight);
    if (strip) {
        clear_to_color(strip, makecol(255, 0, 255));
        gameFont.drawTextCentred(text, 0, strip);
    }
    return strip;
}

} // namespace

// Without a pool from the caller, runs over a fresh empty one.
void creditsList()
{
    ParticlePool sparks{};
    creditsList(sparks);
}

void creditsList(ParticlePool& sparks)
{
    // Starts all null, so a strip that could not be made stays null and is skipped when freeing.
    std::array<BITMAP*, kCreditCount> strips{};
    for (int i = 0; i < kCreditCount; ++i)
        strips[std::size_t(i)] = makeStrip(kCredits[i]);
    constexpr Rgb white{255, 255, 255};
    int line = 0;
    PulseCounter pulse;
    // Drawn through a camera at the origin: where they were spawned on the screen.

    HeldFlag held = HeldFlag::atScreenStart();
    runFrameLoop(
        [&] {
            if (anyButtonPressed(held))
                return true;
            advanceMenuScroll();
            if (pulse.step())
                line = (line + 1) % kCreditCount;
            // One spark per step from the screen point 160,120, with each velocity component a
            // random whole number between -5 and 5, living 60 steps.
            spawnSpark(sparks, 160, 120, white, float(randomRange(-5, 5)), float(randomRange(-5, 5)), kSparkLife);
            stepParticles(sparks);
            return false;
        },
        [&] {
            drawMenuBackdrop();
            drawParticles(sparks, 0, 0);
            drawPulsingLogo(pulse.value());
            drawGrown(strips[std::size_t(line)], 60, 140, pulse.value());
            gameFont.drawTextCentred("www.pomrel.example", 220, virtualScreen);
        });

    // Strips are freed only after the loop, since every frame may draw any of them.
    for (BITMAP* strip : strips) {
        if (strip)
            destroy_bitmap(strip);
    }
}
