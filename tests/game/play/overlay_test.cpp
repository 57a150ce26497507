/*
 * Draws the play overlay onto a 320 x 240 virtual screen filled grey, using a small test font,
 * then reads pixels back to check where each text and picture lands. The cases cover the counters,
 * the intro lines, the hurry message, the game-over picture, the one-up popup, the free-look mark
 * and the beginners' notes box. firstDrawn and lastDrawn scan one row for any pixel that differs
 * from background, so a test that paints a new backdrop must change background first. TearDown
 * rebuilds the shared font and frees every global picture a test may have set.
 */
#include "state_fixture.h"

#include "platform/font.h"
#include "platform/text_helpers.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/overlay_drawing.h"
#include "resources/game_graphics.h"

#include <cstring>

namespace {

// gameFont with every printable character a white block 2 pixels wide and 4
// high, spaces 1 wide, and the picture glyphs "$l" red and 3 wide, so that
// where a text starts and ends shows on the screen.
class Overlay : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // Grey differs from both glyph colours, so any pixel a text or picture draws shows against
        // it.
        grey = makecol(90, 90, 90);
        white = makecol(255, 255, 255);
        red = makecol(255, 0, 0);
        background = grey;
        virtualScreen = create_bitmap(320, 240);
        clear_to_color(virtualScreen, grey);
        // Columns 0 to 1 of the sheet are white and columns 2 to 4 are red, so glyphs of width 2
        // at x 0 are white blocks and a glyph of width 3 at x 2 is red.
        gameFont.sheet = create_bitmap(5, 4);
        rectfill(gameFont.sheet, 0, 0, 1, 3, white);
        rectfill(gameFont.sheet, 2, 0, 4, 3, red);
        gameFont.glyphHeight = 4;
        gameFont.lineHeight = 5;
        gameFont.spaceWidth = 1;
        // Every character from '!' to '~' measures 2, and a space measures 1, so "Green Hills" (10
        // characters and 1 space) is 21 wide.
        for (int c = '!'; c <= '~'; ++c) {
            gameFont.glyphs[std::size_t(c)] = Glyph{0, 0, 2};
            gameFont.specials[std::size_t(c)] = Glyph{0, 0, 2};
        }
        // Only 'l' among the picture glyphs takes the red 3-wide part of the sheet; every other
        // special stays the white 2-wide block.
        gameFont.specials['l'] = Glyph{2, 0, 3};
    }

    void TearDown() override
    {
        // gameFont is global, so the sheet built in SetUp is destroyed and the font is
        // reinitialised before the next test runs.
        gameFont.destroyFont();
        gameFont.initBitmapFont();
        // Each picture pointer is checked because only some tests create these bitmaps; nulling
        // them stops a later test from freeing them twice.
        for (BITMAP** b : {&virtualScreen, &goldBitmap, &cupBitmap, &lifeBitmap, &timeBitmap, &gameOverBitmap}) {
            if (*b)
                destroy_bitmap(*b);
            *b = nullptr;
        }
        StateTest::TearDown();
    }

    int at(int x, int y) const { return getpixel(virtualScreen, x, y); }

    // The first and last column of row y between from and to that is not
    // the background; -1 when none.
    int firstDrawn(int y, int from = 0, int to = 319) const
    {
        for (int x = from; x <= to; ++x)
            if (at(x, y) != background)
                return x;
        return -1;
    }
    int lastDrawn(int y, int from = 0, int to = 319) const
    {
        for (int x = to; x >= from; --x)
            if (at(x, y) != background)
                return x;
        return -1;
    }

    // The division truncates: "HURRY UP!!" is 9 characters and 1 space, so it is 19 wide and
    // starts at (320 - 19) / 2 = 150.
    static int centredX(const char* text) { return (320 - gameFont.textWidth(text)) / 2; }

    // A 16 x 16 picture of one colour whose top-left pixel is the mask colour.
    static BITMAP* icon(int colour)
    {
        BITMAP* b = create_bitmap(16, 16);
        clear_to_color(b, colour);
        putpixel(b, 0, 0, bitmap_mask_color(b));
        return b;
    }

    int grey = 0, white = 0, red = 0;
    int background = 0;
};

TEST_F(Overlay, CountersShowTheCornerOfEachIconAndItsValue)
{
    const int colours[] = {makecol(0, 0, 255), makecol(0, 255, 0), makecol(255, 255, 0), makecol(0, 255, 255)};
    goldBitmap = icon(colours[0]);
    cupBitmap = icon(colours[1]);
    lifeBitmap = icon(colours[2]);
    timeBitmap = icon(colours[3]);
    currentPlay.progress.gold = 7;
    currentPlay.progress.cups = 12;
    currentPlay.progress.lives = 3;
    currentPlay.progress.secondsLeft = 150;
    drawCounters(currentPlay.progress);

    struct Counter {
        int iconX, textX;
        int32_t value;
    };
    // Icons sit 60 pixels apart from x 4, and each value's text starts 16 pixels to the right of
    // its icon.
    const Counter counters[] = {{4, 20, 7}, {64, 80, 12}, {124, 140, 3}, {184, 200, 150}};
    for (int i = 0; i < 4; ++i) {
        const Counter& c = counters[i];
        SCOPED_TRACE(i);
        // The icon's top row is row 4, and its masked corner leaves the grey showing.
        EXPECT_EQ(at(c.iconX, 4), grey); // masked
        EXPECT_EQ(at(c.iconX + 1, 4), colours[i]);
        // Pixel (11, 15) of the icon is drawn but columns 12 onward and row 16 are not, so only a
        // 12 x 12 corner of the 16 x 16 picture appears.
        EXPECT_EQ(at(c.iconX + 11, 15), colours[i]);
        EXPECT_EQ(at(c.iconX + 12, 10), grey);
        EXPECT_EQ(at(c.iconX + 5, 16), grey);
        // Scanning from textX - 4 also checks that the icon's hidden columns stay grey. The text
        // itself starts at row 6 and not row 5.
        EXPECT_EQ(firstDrawn(6, c.textX - 4), c.textX);
        // The text reads "x " and the value: "x 150" is 4 characters and 1 space, so 9 wide, and
        // ends at 200 + 8.
        EXPECT_EQ(lastDrawn(6, c.textX, c.textX + 39), c.textX + gameFont.textWidth(catInt("x ", c.value)) - 1);
        EXPECT_EQ(lastDrawn(5, c.textX, c.textX + 39), -1);
    }
}

TEST_F(Overlay, IntroShowsTheStageNameAndTheKindOfAttempt)
{
    std::strcpy(currentMap.mapName, "Green Hills");
    std::strcpy(playbackName, "MYRUN.PDM");
    struct Case {
        bool training;
        int32_t mode;
        const char* line;
    };
    const Case cases[] = {
        {false, INPUT_PLAY, nullptr},
        {true, INPUT_PLAY, "Training Mode. Press F2 to record demo"},
        {true, INPUT_PLAYBACK, "Playback of MYRUN.PDM"},
        {true, INPUT_RECORD, "Recording ..."},
    };
    // The state is set once before the loop, so only the training flag and the input mode change
    // between cases.
    setGameState(currentPlay.gameState, STATE_INTRO);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "game");
        clear_to_color(virtualScreen, grey);
        currentPlay.trainingMode = c.training;
        currentPlay.inputMode = c.mode;
        drawOverlay(currentPlay);
        EXPECT_EQ(firstDrawn(110), centredX("Green Hills"));
        // The stage name is drawn on row 110 and the attempt line on row 122. A plain game has no
        // second line at all.
        EXPECT_EQ(firstDrawn(122), c.line ? centredX(c.line) : -1);
        if (c.line) {
            EXPECT_EQ(lastDrawn(122), centredX(c.line) + gameFont.textWidth(c.line) - 1);
        }
    }

    // Outside the intro state, neither line is drawn.
    clear_to_color(virtualScreen, grey);
    setGameState(currentPlay.gameState, STATE_PLAY);
    drawOverlay(currentPlay);
    EXPECT_EQ(firstDrawn(110), -1);
    EXPECT_EQ(firstDrawn(122), -1);
}

// A demo's name is a file name: its "$l" is two characters, not the red
// picture, and the line is measured that way too.
TEST_F(Overlay, APlayedBackDemosNameIsDrawnAsItsCharacters)
{
    std::strcpy(playbackName, "RUN$l.PDM");
    currentPlay.trainingMode = true;
    currentPlay.inputMode = INPUT_PLAYBACK;
    setGameState(currentPlay.gameState, STATE_INTRO);
    drawOverlay(currentPlay);
    // "Playback of RUN$l.PDM": 19 characters 2 wide and 2 spaces 1 wide.
    EXPECT_EQ(firstDrawn(122), (320 - 40) / 2);
    EXPECT_EQ(lastDrawn(122), (320 - 40) / 2 + 40 - 1);
    // No red pixel anywhere on the row shows that the demo's "$l" never became the picture glyph.
    for (int x = 0; x < 320; ++x)
        ASSERT_NE(at(x, 122), red) << x;
}

TEST_F(Overlay, HurryShowsInEveryStateButGameOver)
{
    // Only the picture's top-left pixel is drawn; the rest is the mask colour.
    gameOverBitmap = create_bitmap(100, 40);
    clear_to_color(gameOverBitmap, bitmap_mask_color(gameOverBitmap));
    putpixel(gameOverBitmap, 0, 0, red);
    currentPlay.gameState.hurry = true;
    for (int32_t state : {STATE_PLAY, STATE_INTRO, STATE_DYING, STATE_GAME_OVER}) {
        SCOPED_TRACE(state);
        clear_to_color(virtualScreen, grey);
        setGameState(currentPlay.gameState, state);
        drawOverlay(currentPlay);
        const bool over = state == STATE_GAME_OVER;
        // Game over hides the hurry message that every other state shows on row 120.
        EXPECT_EQ(firstDrawn(120), over ? -1 : centredX("HURRY UP!!"));
        // The 100 x 40 picture is centred, with its top-left at ((320 - 100) / 2, (240 - 40) / 2)
        // = (110, 100), so its one red pixel lands there.
        EXPECT_EQ(at(110, 100), over ? red : grey);
        EXPECT_EQ(firstDrawn(100), over ? 110 : -1);
    }
}

TEST_F(Overlay, PopupAndFreeLookMarkFollowTheirPlaces)
{
    currentPlay.camX = 50;
    currentPlay.camY = 20;
    startOneUpPopup(currentPlay.gameState, 100, 60.7f);
    currentPlay.freeLook = true;
    drawOverlay(currentPlay);
    // "1UP!" at (100 - 50, int(60.7 - 20)).
    EXPECT_EQ(firstDrawn(39), -1);
    // The popup's glyphs fill rows 40 to 43, and row 39 stays empty.
    EXPECT_EQ(firstDrawn(40), 50);
    EXPECT_EQ(lastDrawn(40, 40), 50 + gameFont.textWidth("1UP!") - 1);
    EXPECT_EQ(firstDrawn(43), 50);
    // The free-look mark starts at (4, 20), is red and ends at column 6, the same as the font's
    // 3-wide picture glyph.
    EXPECT_EQ(firstDrawn(20), 4);
    EXPECT_EQ(at(4, 20), red);
    EXPECT_EQ(lastDrawn(23, 0, 40), 6);

    clear_to_color(virtualScreen, grey);
    // With the popup and free look both off, their rows stay grey.
    currentPlay.gameState.popupOn = false;
    currentPlay.freeLook = false;
    drawOverlay(currentPlay);
    EXPECT_EQ(firstDrawn(40), -1);
    EXPECT_EQ(firstDrawn(20), -1);
}

TEST_F(Overlay, BeginnersNotesLieOnAHalfDarkBox)
{
    BITMAP* box = makeBlackBitmap(160, 100);
    ASSERT_NE(box, nullptr);
    drawBeginnersNotes(box, 150, 80);
    // The box is freed straight after drawing, so the checks read only what was copied onto the
    // screen.
    destroy_bitmap(box);

    const int darkened = at(150, 80);
    // The half-dark box is now the backdrop, so text on it counts as drawn and the box itself does
    // not.
    background = darkened;
    EXPECT_NE(darkened, grey);
    // Half of grey's red channel of 90 is 45, and the margin of 4 allows for rounding when the
    // colours are blended.
    EXPECT_NEAR(getr(darkened), 45, 4);
    // The box spans x 150 to 309 and y 80 to 179; the pixels just left of and below it stay grey.
    EXPECT_EQ(at(309, 179), darkened);
    EXPECT_EQ(at(149, 80), grey);
    EXPECT_EQ(at(150, 180), grey);
    // The title starts 2 pixels in from the box's corner.
    EXPECT_EQ(at(152, 82), white);
    EXPECT_EQ(lastDrawn(82, 150, 309), 152 + gameFont.textWidth("Beginners Notes (F1)") - 1);
    const char* lines[] = {"Use $H and $I to move $C", "Locate $B to clear stage", "Get 25 $D for extra $C",
                           "Get $A for bonus stages",  "$E will bounce you",       "$F will hurt you",
                           "$G will push you"};
    // The note lines start at row 96, 12 rows apart, and each is measured with textWidth, so the
    // drawing and the measure must agree on the picture codes.
    int y = 96;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(at(152, y), white);
        EXPECT_EQ(at(151, y), darkened);
        EXPECT_EQ(lastDrawn(y, 150, 309), 152 + gameFont.textWidth(line) - 1);
        y += 12;
    }
}

} // namespace
