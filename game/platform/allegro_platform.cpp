/*
 * Implements the Platform calls on Allegro: the graphics mode, showing a finished page, the tick
 * interrupt, keyboard and joystick reading, a millisecond clock and the sound library. present
 * shows a page in video memory by flipping to it and copies any other page to the screen under the
 * screen lock.
 */
#include "platform/allegro_platform.h"

#include "platform/sound/allegro_sound_library.h"
#include "platform/video.h"

#include <allegro.h>

#include <chrono>

namespace {

// Memory pages and the single output buffer reach the window the same way.
void copyToScreen(BITMAP* source)
{
    // Before a graphics mode is set, Allegro has no screen bitmap to copy to.
    if (!screen)
        return;
    acquire_screen();
    blit(source, screen, 0, 0, 0, 0, screenWidth, screenHeight);
    release_screen();
}

} // namespace

int AllegroPlatform::setGfxMode(int card, int w, int h, int virtualW, int virtualH)
{
    return set_gfx_mode(card, w, h, virtualW, virtualH);
}

void AllegroPlatform::present(BITMAP* page)
{
    if (!page)
        return;
    if (is_video_bitmap(page))
        show_video_bitmap(page);
    else
        copyToScreen(page);
}

void AllegroPlatform::installTickInterrupt(void (*callback)(), long period) { install_int_ex(callback, period); }

void AllegroPlatform::removeTickInterrupt(void (*callback)()) { remove_int(callback); }

void AllegroPlatform::readInput(InputSnapshot& s)
{
    // Only keys covered by both the snapshot and Allegro's key array are copied; snapshot keys
    // past KEY_MAX keep their old values.
    for (int k = 0; k < int(s.keys.size()) && k < KEY_MAX; ++k)
        s.keys[std::size_t(k)] = key[k] != 0;
    s.joystickPresent = num_joysticks > 0;
    // Without a joystick, every stick direction and button reads as released.
    if (!s.joystickPresent) {
        s.stickLeft = s.stickRight = s.stickUp = s.stickDown = false;
        s.joyButtons.fill(false);
        return;
    }
    poll_joystick();
    const JOYSTICK_INFO& j = joy[0];
    // The Linux driver sets the digital flags to 1, not -1: test for non-zero.
    s.stickLeft = j.stick[0].axis[0].d1 != 0;
    s.stickRight = j.stick[0].axis[0].d2 != 0;
    s.stickUp = j.stick[0].axis[1].d1 != 0;
    s.stickDown = j.stick[0].axis[1].d2 != 0;
    for (int b = 0; b < int(s.joyButtons.size()); ++b)
        s.joyButtons[std::size_t(b)] = b < j.num_buttons && j.button[b].b != 0;
}

uint32_t AllegroPlatform::milliseconds()
{
    // The steady clock's epoch is unspecified, so only differences between readings mean anything;
    // the 32-bit count wraps after about 49.7 days.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

SoundLibrary& AllegroPlatform::sound()
{
    // Built on first use so that no global constructor depends on it.
    static AllegroSoundLibrary library;
    return library;
}
