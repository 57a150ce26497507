// A 320x240 double-buffer build in memory bitmaps on the headless platform,
// the cursor sound in its recording sound library, and the message screens
// it was shown.
#pragma once

#include "support/platform/headless_platform.h"
#include "support/platform/memory_screen.h"

#include "data/settings.h"
#include "platform/build_config.h"
#include "platform/video.h"
#include "resources/sound.h"
#include "resources/sound_effects.h"
#include "screens/menu.h"
#include "support/game/game_state_test.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

// Gives menu tests a memory screen at 16-bit colour, a cursor sound to count and a record of the
// message boxes shown.
class MenuFixture : public GameStateTest<> {
protected:
    // The handle given to the cursor sound in SetUp, so cursorSounds can count its playSample
    // calls in the library.
    static constexpr std::uint32_t kCursorHandle = 7;

    void SetUp() override
    {
        GameStateTest::SetUp();
        set_color_depth(16);
        useMemoryScreen();
        soundAvailable = true;
        soundEffects[SND_CURSOR].handle = SampleHandle{kCursorHandle};
        // Each message is stored as its title and text joined by "|".
        headless.onMessage = [this](const ShownMessage& m) { messages.push_back(m.title + "|" + m.text); };
    }
    void TearDown() override
    {
        soundEffects[SND_CURSOR].handle = SampleHandle::none;
        soundAvailable = false;
        releaseMemoryScreen();
    }

    // Counts the recorded "playSample 7" calls, one per cursor sound played.
    int cursorSounds() const
    {
        return int(
            std::count(library.calls.begin(), library.calls.end(), "playSample " + std::to_string(kCursorHandle)));
    }

    // n selectable entries "0", "1", ..., except those listed.
    static void fill(Menu& menu, int n, std::initializer_list<int> notSelectable = {})
    {
        menu.allocateMenu(n);
        for (int i = 0; i < n; ++i) {
            const bool selectable = std::find(notSelectable.begin(), notSelectable.end(), i) == notSelectable.end();
            menu.setMenuEntry(i, std::to_string(i).c_str(), "", 0, 0, selectable);
        }
    }

    HeadlessPlatform headless;
    // headless is declared before this reference, so it is built before the reference binds to its
    // sounds.
    RecordingSoundLibrary& library = headless.sounds;
    std::vector<std::string> messages;
};
