#include "play/stage_clear.h"

#include "data/map.h"
#include "data/stage_set.h"
#include "data/unlock_file.h"
#include "platform/frame_loop.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/counters_drawing.h"
#include "play/fades.h"
#include "play/float_to_int.h"
#include "play/next_stage.h"
#include "play/play_globals.h"
#include "play/unlock_notice.h"
#include "play/world_drawing.h"
#include "resources/font.h"
#include "resources/game_songs.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t kClearSteps = 200;
constexpr int32_t kPercentSteps = 60;
constexpr float kPercentRise = 0.5f;

// Nothing moves while the completion song plays; a stage whose every gold
// piece and cup was taken shows "100%" rising from the ball for a second.
void playClearSequence()
{
    const int32_t textX = truncateToInt(ball.x - float(currentMap.camX));
    float textY = ball.y - float(currentMap.camY);
    bool textShown = progress.bonusesTaken == currentMap.bonusCount;

    currentMap.stageSong.freeSong();
    completeSong.playSong();
    int32_t steps = 0;
    runFrameLoop(
        [&] {
            ++steps;
            if (textShown) {
                textY -= kPercentRise;
                textShown = steps < kPercentSteps;
            }
            return steps >= kClearSteps;
        },
        [&] {
            drawWorld(currentMap);
            drawCounters();
            if (textShown && virtualScreen)
                gameFont.drawText("100%", textX, truncateToInt(textY), virtualScreen);
        });
    completeSong.stopSong();
}

int32_t groupsHeld() { return std::clamp(groupCount, 0, int32_t(std::size(stageGroups))); }

// The group that begins right after the cleared stage opens as a starting
// point for later games; only the first such group counts.
void openGroupStartingAt(int32_t stage)
{
    for (int32_t g = 0; g < groupsHeld(); ++g) {
        if (stageGroups[g].firstIndex != stage)
            continue;
        if (groupUnlocked[g] == 0) {
            showUnlocked(g);
            groupUnlocked[g] = 1;
        }
        return;
    }
}

// Stages and groups are only ever opened, never closed again.
void recordProgress()
{
    const int32_t cleared = progress.stageIndex;
    if (cleared < 0 || cleared >= kUnlockEntries)
        return;
    const int32_t next = cleared + 1;
    if (next < kUnlockEntries)
        stageUnlocked[next] = 1;
    if (progress.cupFound)
        stageCupFound[cleared] = 1;
    if (progress.goldTaken == currentMap.goldTotal)
        stageAllGold[cleared] = 1;
    openGroupStartingAt(next);
    saveUnlock(stageSetFileName);
}

} // namespace

void stageCleared()
{
    playClearSequence();
    // Training, demo recording and playback leave the records alone.
    if (!trainingMode)
        recordProgress();
    fadeWorldToBlack();
    nextStage();
}
