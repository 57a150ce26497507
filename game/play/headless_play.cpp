#include "play/headless_play.h"

#include "data/map.h"
#include "platform/fixed_text.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "play/play_sequences.h"
#include "play/play_step.h"
#include "play/stage_enemies.h"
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
    PlayControls controls;
    AttemptResult result;
};
Attempt attempt;

bool graphicsLibraryReady()
{
    if (system_driver)
        return true;
    return install_allegro(SYSTEM_NONE, &errno, std::atexit) == 0;
}

// Only what a game's start-up would have loaded: a caller (a test's stand-in
// pictures, the game itself) that has loaded any of it keeps its own.
void loadGameGraphicsOnce()
{
    if (!gold2Bitmap && !cup2Bitmap && !ballBitmap)
        loadGameGraphics();
}

AttemptResult resultOf(StepResult step)
{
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
    r.state = gameState.state;
    return r;
}

template <typename Item, typename Part>
std::vector<Part> partsOf(const Item* items, int32_t count, Part Item::*part)
{
    std::vector<Part> parts;
    if (items) {
        parts.reserve(std::size_t(count));
        for (int32_t i = 0; i < count; ++i)
            parts.push_back(items[i].*part);
    }
    return parts;
}

template <typename Item, typename Part>
void putPartsBack(Item* items, int32_t count, Part Item::*part, const std::vector<Part>& parts)
{
    if (!items)
        return;
    const int32_t n = std::min(count, int32_t(parts.size()));
    for (int32_t i = 0; i < n; ++i)
        items[i].*part = parts[std::size_t(i)];
}

} // namespace

bool startAttempt(const std::string& mapFile)
{
    attempt = Attempt{};
    if (mapFile.size() >= sizeof currentMapFile || !graphicsLibraryReady())
        return false;
    const MessagesToLog quietLoaders;
    loadGameGraphicsOnce();

    // As the demo list starts a playback.
    trainingMode = true;
    inputMode = INPUT_PLAYBACK;
    countStats = false;
    std::fill(std::begin(inputRecord), std::end(inputRecord), uint8_t(STEER_NONE));
    storeText(currentMapFile, mapFile.c_str());
    if (!startStage())
        return false;
    attempt.controls = beginPlay();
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
    // Nothing is pressed: the record steers, as in a playback.
    currentInput = InputSnapshot{};
    if (inputIndex >= 0 && inputIndex < kInputRecordSize)
        inputRecord[inputIndex] = steering;
    const StepResult step = playStep(attempt.controls);
    ++attempt.result.steps;
    attempt.result = resultOf(step);
    if (attempt.result.end != AttemptEnd::running) {
        attempt.running = false;
        stageReady = false;
    }
    return attempt.result;
}

AttemptSnapshot saveAttempt()
{
    AttemptSnapshot s;
    s.ball = ball;
    s.enemies = std::vector<Enemy>(mapEnemies.get(), mapEnemies.get() + (mapEnemies ? mapEnemyCount : 0));
    s.tileAnims = partsOf(currentMap.mapTiles.get(), currentMap.mapTileCount, &Tile::anim);
    s.bonusAnims = partsOf(currentMap.bonuses.get(), currentMap.bonusCount, &Bonus::anim);
    s.bonusesAlive = partsOf(currentMap.bonuses.get(), currentMap.bonusCount, &Bonus::alive);
    s.tileAnimGroups = currentMap.tileAnims;
    s.bonusAnimGroups = currentMap.bonusAnims;
    s.camX = currentMap.camX;
    s.camY = currentMap.camY;
    s.freeLook = currentMap.freeLook;
    s.lockX = currentMap.lockX;
    s.lockY = currentMap.lockY;
    s.progress = progress;
    s.gameState = gameState;
    s.particles = particles;
    s.controls = attempt.controls;
    s.inputMode = inputMode;
    s.inputIndex = inputIndex;
    s.recordDelay = recordDelay;
    s.quitRequested = quitRequested;
    s.stageClear = stageClear;
    s.stats = stats;
    s.random = randomState;
    s.result = attempt.result;
    return s;
}

void restoreAttempt(const AttemptSnapshot& s)
{
    ball = s.ball;
    if (mapEnemies) {
        const int32_t n = std::min(mapEnemyCount, int32_t(s.enemies.size()));
        for (int32_t i = 0; i < n; ++i)
            mapEnemies[i] = s.enemies[std::size_t(i)];
    }
    putPartsBack(currentMap.mapTiles.get(), currentMap.mapTileCount, &Tile::anim, s.tileAnims);
    putPartsBack(currentMap.bonuses.get(), currentMap.bonusCount, &Bonus::anim, s.bonusAnims);
    currentMap.tileAnims = s.tileAnimGroups;
    currentMap.bonusAnims = s.bonusAnimGroups;
    if (currentMap.bonuses) {
        const int32_t n = std::min(currentMap.bonusCount, int32_t(s.bonusesAlive.size()));
        for (int32_t i = 0; i < n; ++i)
            currentMap.bonuses[i].alive = s.bonusesAlive[std::size_t(i)];
    }
    currentMap.camX = s.camX;
    currentMap.camY = s.camY;
    currentMap.freeLook = s.freeLook;
    currentMap.lockX = s.lockX;
    currentMap.lockY = s.lockY;
    progress = s.progress;
    gameState = s.gameState;
    particles = s.particles;
    attempt.controls = s.controls;
    inputMode = s.inputMode;
    inputIndex = s.inputIndex;
    recordDelay = s.recordDelay;
    quitRequested = s.quitRequested;
    stageClear = s.stageClear;
    stats = s.stats;
    randomState = s.random;
    attempt.result = s.result;
    attempt.running = s.result.started && s.result.end == AttemptEnd::running;
    trainingMode = true;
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
