/*
 * Draws the play overlay onto virtualScreen with gameFont. During the intro it shows the stage
 * title and the attempt line; then either the game-over picture or the hurry warning; then the 1UP
 * popup, the free-look mark, and the translucent beginners' notes box.
 */
#include "play/overlay_drawing.h"

#include "data/map.h"
#include "platform/font.h"
#include "platform/text_helpers.h"
#include "platform/translucency.h"
#include "platform/video.h"
#include "play/demo_files.h"
#include "play/float_to_int.h"
#include "resources/game_graphics.h"

namespace {

// The line under the stage's title that says what kind of attempt this is;
// a game says nothing.
const char* attemptLine(const PlayState& s)
{
    // Playback is tested after this, so a training playback still names its demo, and training
    // while recording shows "Recording ...".
    if (s.trainingMode && s.inputMode == INPUT_PLAY)
        return "Training Mode. Press F2 to record demo";
    if (s.inputMode == INPUT_PLAYBACK)
        return cat("Playback of ", playbackName);
    if (s.inputMode == INPUT_RECORD)
        return "Recording ...";
    return nullptr;
}

void drawGameOverPicture()
{
    BITMAP* picture = gameOverBitmap;
    // Skipped when the picture or the screen is missing, or when their colour depths differ,
    // because masked_blit needs one depth for both.
    if (!picture || !virtualScreen || bitmap_color_depth(picture) != bitmap_color_depth(virtualScreen))
        return;
    // Centred on a 320 x 240 view: a 200 x 100 picture goes to (60, 70).
    masked_blit(picture, virtualScreen, 0, 0, (320 - picture->w) / 2, (240 - picture->h) / 2, picture->w, picture->h);
}

} // namespace

void drawOverlay(const PlayState& s)
{
    const GameState& gs = s.gameState;
    if (gs.state == STATE_INTRO) {
        gameFont.drawTextCentred(currentMap.mapName, 110, virtualScreen);
        // The played-back demo's name is a file name, drawn as it is.
        const char* line = attemptLine(s);
        if (line && s.inputMode == INPUT_PLAYBACK)
            gameFont.drawPlainTextCentred(line, 122, virtualScreen);
        else if (line)
            gameFont.drawTextCentred(line, 122, virtualScreen);
    }
    // The game-over picture replaces the hurry warning and does not go on top of it.
    if (gs.state == STATE_GAME_OVER)
        drawGameOverPicture();
    else if (gs.hurry)
        gameFont.drawTextCentred("HURRY UP!!", 120, virtualScreen);
    if (gs.popupOn)
        gameFont.drawText("1UP!", gs.popupX - s.camX, truncateToInt(gs.popupY - float(s.camY)), virtualScreen);
    if (s.freeLook)
        gameFont.drawText("$l", 4, 20, virtualScreen);
}

void drawBeginnersNotes(BITMAP* box, int x, int y)
{
    static const char* const kLines[] = {
        "Use $H and $I to move $C", "Locate $B to clear stage", "Get 25 $D for extra $C", "Get $A for bonus stages",
        "$E will bounce you",       "$F will hurt you",         "$G will push you",
    };
    drawTranslucent(virtualScreen, box, x, y, 128);
    gameFont.drawText("Beginners Notes (F1)", x + 2, y + 2, virtualScreen);
    // Lines start 16 pixels below the box top and step 12, so the seventh line sits at y + 88.
    int lineY = y + 16;
    for (const char* line : kLines) {
        gameFont.drawText(line, x + 2, lineY, virtualScreen);
        lineY += 12;
    }
}
