/*
 * Fills a PlaySequences table with the screen functions that show each sequence. Most entries are
 * the functions themselves; two are lambdas that adapt a function's signature to the table's.
 */
#include "screens/shown_play_sequences.h"

#include "platform/timer.h"
#include "resources/game_graphics.h"
#include "screens/clear_fanfare.h"
#include "screens/demo_name_entry.h"
#include "screens/ending.h"
#include "screens/exit_question.h"
#include "screens/extra_stages_notice.h"
#include "screens/fades.h"
#include "screens/pause_screen.h"
#include "screens/unlock_notice.h"

PlaySequences shownPlaySequences()
{
    PlaySequences table;
    table.fadeWorldToBlack = fadeWorldToBlack;
    table.fadeInFromBlack = fadeInFromBlack;
    table.fadeOut = fadeOut;
    table.clearFanfare = playClearFanfare;
    table.unlockNotice = showUnlocked;
    table.extraStagesNotice = showExtraStagesNotice;
    table.ending = playEnding;
    table.nameDemo = saveDemo;
    table.pause = pauseGame;
    // confirmExit takes the box picture, so the entry supplies boxBitmap each time it is called.
    table.exitQuestion = [] { return confirmExit(boxBitmap); };
    table.changeStepRate = [](int stepsPerSecond) {
        // The running timer is stopped first, then started at the new rate, as start-up does with
        // startTimer(60).
        stopTimer();
        startTimer(stepsPerSecond);
    };
    return table;
}
