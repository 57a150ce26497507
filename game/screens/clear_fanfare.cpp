/*
 * Plays the pause after a cleared stage. The stage song is freed and the completion song plays
 * while a frame loop redraws the unmoving world and counters for a fixed number of steps. The
 * "100%" text takes its screen position once from the ball minus the camera. After that only its y
 * changes, so it rises from where the ball stood.
 */
#include "screens/clear_fanfare.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/font.h"
#include "platform/frame_loop.h"
#include "platform/video.h"
#include "play/counters_drawing.h"
#include "play/float_to_int.h"
#include "play/play_globals.h"
#include "play/play_state.h"
#include "play/world_drawing.h"
#include "resources/game_songs.h"

namespace {

// Logic steps before the fanfare ends; the song's own length is never checked.
constexpr int32_t kClearSteps = 200;
// The text is lowered 60 times by 0.5 pixel, 30 pixels in all, and hidden after the 60th step.
constexpr int32_t kPercentSteps = 60;
constexpr float kPercentRise = 0.5f;

} // namespace

// Nothing moves while the completion song plays; a stage whose every gold
// piece and cup was taken shows "100%" rising from the ball for a second.
void playClearFanfare(const PlayState& play)
{
    const int32_t textX = truncateToInt(play.ball.x - float(play.camX));
    float textY = play.ball.y - float(play.camY);
    // Compared with the map's count, so a map with no bonuses at all also shows the text, since 0
    // equals 0.
    bool textShown = play.progress.bonusesTaken == currentMap.bonusCount;

    currentMapView.stageSong.freeSong();
    completeSong.playSong();
    int32_t steps = 0;
    runFrameLoop(
        [&] {
            ++steps;
            if (textShown) {
                textY -= kPercentRise;
                // Only this branch changes the flag, so once false it stays false for the rest of
                // the fanfare.
                textShown = steps < kPercentSteps;
            }
            return steps >= kClearSteps;
        },
        [&] {
            drawWorld(play, currentMap, currentMapView);
            drawCounters(play.progress);
            // Without a virtual screen the world is still drawn but the text is skipped.
            if (textShown && virtualScreen)
                gameFont.drawText("100%", textX, truncateToInt(textY), virtualScreen);
        });
    completeSong.stopSong();
}
