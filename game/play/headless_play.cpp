/*
 * Runs one headless attempt on currentPlay. startAttempt prepares it as a training playback.
 * stepAttempt writes each step's steering into the record, runs one untimed turn with the silent
 * sequences, and copies the figures of interest into the module's attempt. The attempt and the
 * game's globals (currentPlay, stats, randomState, stageReady) are shared state, so saveAttempt
 * and restoreAttempt handle them together. An attempt must be started before it is stepped;
 * replayAttempt does both.
 */
#include "play/headless_play.h"

#include "data/map.h"
#include "platform/fixed_text.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "play/play_sequences.h"
#include "play/play_step.h"
#include "play/play_turn.h"
#include "play/stage_start.h"
#include "resources/game_graphics.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

// Nothing is shown, whatever table a caller has put in place.
const PlaySequences& silentSequences()
{
    static const PlaySequences table = PlaySequences::silent();
    return table;
}

struct Attempt {
    bool running = false;
    AttemptResult result;
};
Attempt attempt;

bool graphicsLibraryReady()
{
    if (system_driver)
        return true;
    // Uses the SYSTEM_NONE driver, so no display is opened.
    return install_allegro(SYSTEM_NONE, &errno, std::atexit) == 0;
}

// Only what a game's start-up would have loaded: a caller (a test's stand-in
// pictures, the game itself) that has loaded any of it keeps its own.
void loadGameGraphicsOnce()
{
    // If any one of these pictures is already loaded, nothing is loaded and nothing is replaced.
    if (!gold2Bitmap && !cup2Bitmap && !ballBitmap)
        loadGameGraphics();
}

AttemptResult resultOf(StepResult step)
{
    const PlayState& s = currentPlay;
    const Progress& progress = s.progress;
    const Ball& ball = s.ball;
    // Starts from the stored result, so started and steps carry over; the end changes only when
    // the step ended the attempt.
    AttemptResult r = attempt.result;
    if (step == StepResult::cleared)
        r.end = AttemptEnd::cleared;
    else if (step != StepResult::goOn)
        r.end = AttemptEnd::lost;
    r.cupTaken = progress.cupFound;
    r.secondsLeft = progress.secondsLeft;
    r.gold = progress.gold;
    r.goldTaken = progress.goldTaken;
    r.bonusesTaken = progress.bonusesTaken;
    r.ballX = ball.x;
    r.ballY = ball.y;
    r.ballAlive = ball.alive;
    r.state = s.gameState.state;
    return r;
}

} // namespace

bool startAttempt(const std::string& mapFile)
{
    attempt = Attempt{};
    // The name needs room for its terminator in currentMapFile, so a name as long as the array is
    // refused.
    if (mapFile.size() >= sizeof currentMapFile || !graphicsLibraryReady())
        return false;
    const MessagesToLog quietLoaders;
    loadGameGraphicsOnce();

    // As the demo list starts a playback.
    PlayState& s = currentPlay;
    s.trainingMode = true;
    s.inputMode = INPUT_PLAYBACK;
    countStats = false;
    // Clears steering left over from an earlier attempt or demo.
    s.inputRecord.fill(uint8_t(STEER_NONE));
    storeText(currentMapFile, mapFile.c_str());
    if (!startStage(s))
        return false;
    beginPlay(s);
    attempt.running = true;
    attempt.result.started = true;
    attempt.result = resultOf(StepResult::goOn);
    return true;
}

void resetHeadlessAttempt() { attempt = Attempt{}; }

AttemptResult stepAttempt(uint8_t steering)
{
    if (!attempt.running)
        return attempt.result;
    const PlaySequencesInUse silent(silentSequences());
    PlayState& s = currentPlay;
    // The step's entry is written before the turn reads it back; past the record's end the
    // steering is dropped.
    if (s.inputIndex >= 0 && s.inputIndex < kInputRecordSize)
        s.inputRecord[std::size_t(s.inputIndex)] = steering;
    // Nothing is pressed: the record steers, as in a playback.
    const StepResult step = playUntimedTurn(s, PlayIntents{});
    ++attempt.result.steps;
    attempt.result = resultOf(step);
    if (attempt.result.end != AttemptEnd::running) {
        attempt.running = false;
        // Like a failed start, an ended attempt leaves no stage ready.
        stageReady = false;
    }
    return attempt.result;
}

AttemptSnapshot saveAttempt() { return AttemptSnapshot{currentPlay, stats, randomState, attempt.result}; }

void restoreAttempt(const AttemptSnapshot& snapshot)
{
    currentPlay = snapshot.play;
    stats = snapshot.stats;
    randomState = snapshot.random;
    attempt.result = snapshot.result;
    // Only a started attempt that has not ended steps again, and stageReady follows it.
    attempt.running = snapshot.result.started && snapshot.result.end == AttemptEnd::running;
    stageReady = attempt.running;
}

AttemptResult replayAttempt(const std::string& mapFile, std::span<const uint8_t> steering)
{
    if (!startAttempt(mapFile))
        return AttemptResult{};
    AttemptResult result = attempt.result;
    for (uint8_t s : steering) {
        result = stepAttempt(s);
        if (result.end != AttemptEnd::running)
            break;
    }
    return result;
}
