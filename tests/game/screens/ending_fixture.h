// A scratch game folder with a virtual screen, a font whose every glyph is a
// small solid block (so drawn text can be found by its pixels) and a
// recording sound library with sound available; all put back afterwards.
#pragma once

#include "support/game/game_folder.h"
#include "support/platform/headless_platform.h"

#include "platform/font.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "resources/game_graphics.h"
#include "resources/sound.h"

#include <allegro.h>

class EndingFixture : public GameFolder {
protected:
    static constexpr int kGlyphWidth = 2;
    static constexpr int kGlyphHeight = 4;

    void SetUp() override
    {
        GameFolder::SetUp();
        soundAvailable = true;
        useDepth(16);
    }

    void TearDown() override
    {
        freeBitmaps();
        gameFont = BitmapFont{};
        soundAvailable = false;
        set_color_depth(8);
        GameFolder::TearDown();
    }

    // Everything below is made again at `depth`.
    void useDepth(int depth)
    {
        freeBitmaps();
        set_color_depth(depth);
        if (depth == 8)
            set_palette(default_palette);
        virtualScreen = create_bitmap(320, 240);
        clear_to_color(virtualScreen, makecol(0, 0, 0));
        overlayBitmap = makeBlackBitmap(320, 240);
        useBlockFont();
    }

    static int white() { return makecol(255, 255, 255); }

    RecordingSoundLibrary& library = headless.sounds;

private:
    static void useBlockFont()
    {
        gameFont = BitmapFont{};
        gameFont.sheet = create_bitmap(8, 8);
        clear_to_color(gameFont.sheet, white());
        gameFont.glyphHeight = kGlyphHeight;
        gameFont.lineHeight = 8;
        gameFont.spaceWidth = kGlyphWidth;
        for (int c = 33; c < 128; ++c)
            gameFont.glyphs[std::size_t(c)] = Glyph{0, 0, kGlyphWidth};
    }

    static void freeBitmaps()
    {
        for (BITMAP** b : {&virtualScreen, &overlayBitmap, &gameFont.sheet}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
    }
};
