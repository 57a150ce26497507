// A 320x240 double-buffer build in memory bitmaps, the cursor sound in a
// recording sound library, and message screens caught instead of shown.
#pragma once

#include "support/platform/recording_sound_library.h"

#include "data/settings.h"
#include "platform/build_config.h"
#include "platform/message_box.h"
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

class MenuFixture : public GameStateTest<> {
protected:
    static constexpr std::uint32_t kCursorHandle = 7;

    void SetUp() override
    {
        GameStateTest::SetUp();
        set_color_depth(16);
        virtualScreen = create_bitmap(320, 240);
        vScreen = create_bitmap(320, 240);
        clear_bitmap(virtualScreen);
        setSoundLibrary(&library);
        soundAvailable = true;
        soundEffects[SND_CURSOR].handle = SampleHandle{kCursorHandle};
        messageBoxOverride = [this](const char* title, const char* text) {
            messages.push_back(std::string(title) + "|" + text);
            return 1;
        };
    }
    void TearDown() override
    {
        messageBoxOverride = nullptr;
        soundEffects[SND_CURSOR].handle = SampleHandle::none;
        soundAvailable = false;
        setSoundLibrary(nullptr);
        destroy_bitmap(virtualScreen);
        destroy_bitmap(vScreen);
        virtualScreen = vScreen = nullptr;
    }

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

    RecordingSoundLibrary library;
    std::vector<std::string> messages;
};
