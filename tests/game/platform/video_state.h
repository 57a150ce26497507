// Puts the video module into a chosen build configuration with memory
// buffers, as setGfx would leave it, on a headless platform that gives no
// ticks of its own; restores it after.
#pragma once

#include "data/settings.h"
#include "platform/build_config.h"
#include "platform/fps.h"
#include "platform/video.h"
#include "support/game/game_state_test.h"
#include "support/platform/headless_platform.h"

#include <gtest/gtest.h>

class VideoState : public GameStateTest<> {
protected:
    void TearDown() override
    {
        // Each buffer is freed and nulled, so the next useBuild starts from none. The check skips
        // buffers the build never created.
        for (BITMAP** b : {&virtualScreen, &vScreen, &page1, &page2}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
        activePage = nullptr;
        showFps = false;
        buildConfig = BuildConfig{};
        screenWidth = 320;
        screenHeight = 240;
        set_color_depth(8);
    }

    // "LD16", "HP8", ...
    void useBuild(const char* config)
    {
        const std::string c = config;
        // H picks 640 x 480 and anything else 320 x 240; P picks page flipping; the rest is the
        // depth. For example, "LD16" gives 320 x 240, double-buffered, at 16 bits.
        buildConfig.width = c[0] == 'H' ? 640 : 320;
        buildConfig.height = c[0] == 'H' ? 480 : 240;
        buildConfig.method = c[1] == 'P' ? RenderMethod::PageFlip : RenderMethod::DoubleBuffer;
        buildConfig.colorDepth = std::stoi(c.substr(2));
        screenWidth = buildConfig.width;
        screenHeight = buildConfig.height;
        set_color_depth(buildConfig.colorDepth);
        if (buildConfig.eightBit())
            set_palette(default_palette);
        // The virtual screen stays 320 x 240 in every build; only the pages or the back buffer
        // take the build's size.
        virtualScreen = clearedBitmap(320, 240);
        if (buildConfig.pageFlip()) {
            page1 = clearedBitmap(screenWidth, screenHeight);
            page2 = clearedBitmap(screenWidth, screenHeight);
            activePage = page2;
        } else {
            vScreen = clearedBitmap(screenWidth, screenHeight);
        }
    }

    static BITMAP* clearedBitmap(int w, int h)
    {
        // create_bitmap uses the colour depth set last, so useBuild sets the depth before making
        // any bitmap.
        BITMAP* b = create_bitmap(w, h);
        clear_bitmap(b);
        return b;
    }

    HeadlessPlatform headless{0};
};
