/*
 * Wraps the game's play step for the play trace. startTraceAttempt starts an attempt through
 * startAttempt and beginPlay. stepTraceAttempt turns one TraceInput into the step's intents, and
 * into the record entry when playing back, then runs one untimed turn. traceState writes
 * everything the step carries over as text for hashing. seedTrace resets the random numbers that
 * traceState also prints, and drawTraceFrame draws from the same current play state and map.
 */
#include "trace_step.h"

#include "common/statistics_format.h"
#include "data/map.h"
#include "data/map_view.h"
#include "data/statistics.h"
#include "platform/random_numbers.h"
#include "play/counters_drawing.h"
#include "play/headless_play.h"
#include "play/map_anims.h"
#include "play/overlay_drawing.h"
#include "play/play_state.h"
#include "play/play_step.h"
#include "play/play_turn.h"
#include "play/stage_start.h"
#include "play/world_drawing.h"

#include <allegro.h>

#include <sstream>

namespace {

class Text {
public:
    // Writes the name and then each value after a space, so `line("x", 1, 2)` gives "x 1 2"; a
    // name alone makes a line of its own.
    template <typename... Values>
    void line(const char* name, const Values&... values)
    {
        out << name;
        ((out << ' ' << values), ...);
        out << '\n';
    }
    // A binding's number depends on the addresses its pictures got when they
    // were loaded; whether it is bound is what play sees, and the frame hash
    // shows that it is bound to the right pictures.
    void anim(const AnimPlayer& a)
    {
        line(" anim", a.binding >= 0, a.cellW, a.cellH, a.row, a.sequence, a.frame, a.ticksLeft, a.running);
    }
    void box(const Box& b) { line(" box", b.x, b.y, b.w, b.h, b.enabled); }
    void object(const GameObject& o)
    {
        anim(o.anim);
        line(" motion", o.x, o.y, o.falling, o.jumping, o.onGround, o.fallSpeed, o.maxFallSpeed, o.jumpSpeed, o.vx,
             o.accel, o.maxSpeed, o.alive, o.name);
        box(o.hurtBox);
        box(o.groundBox);
        box(o.bodyBox);
        line(" ai", o.direction, o.lastTurnTile, o.aiFlag1, o.aiFlag2, o.aiFlag3, o.aiType, o.spawnDirection, o.spawnX,
             o.spawnY, o.type);
    }
    std::ostringstream out = precise();

private:
    // Enough digits that two floats print alike only when they are equal.
    static std::ostringstream precise()
    {
        std::ostringstream s;
        s.precision(9);
        return s;
    }
};

} // namespace

void seedTrace(uint32_t seed) { seedRandom(seed); }

bool startTraceAttempt(const std::string& mapFile, bool steerByKeys)
{
    if (!startAttempt(mapFile))
        return false;
    beginPlay(currentPlay);
    // Set after beginPlay so that the arrows steer this attempt instead of the record; without the
    // flag the mode beginPlay leaves stands.
    if (steerByKeys)
        currentPlay.inputMode = INPUT_PLAY;
    return true;
}

bool stepTraceAttempt(const TraceInput& input)
{
    PlayState& s = currentPlay;
    // Only in playback, and only while the index lies in 0..kInputRecordSize-1, is the input's
    // steering written into the record at the current index before the turn runs.
    if (s.inputMode == INPUT_PLAYBACK && s.inputIndex >= 0 && s.inputIndex < kInputRecordSize)
        s.inputRecord[std::size_t(s.inputIndex)] = input.steering;
    PlayIntents intents;
    intents.left = input.left;
    intents.right = input.right;
    intents.up = input.up;
    intents.down = input.down;
    intents.confirm = input.confirm;
    intents.back = input.back;
    intents.notes = input.notes;
    intents.pause = input.pause;
    // Any result other than goOn counts as the end of the attempt, and stageReady is cleared
    // before that is reported.
    if (playUntimedTurn(s, intents) == StepResult::goOn)
        return false;
    stageReady = false;
    return true;
}

std::string traceState()
{
    const PlayState& s = currentPlay;
    Text t;
    t.line("ball");
    t.object(s.ball);
    // Each list is preceded by its count, so two states whose lists differ in length cannot print
    // alike by one list running into the next.
    t.line("enemies", s.mapEnemies.size());
    for (const Enemy& e : s.mapEnemies)
        t.object(e);
    t.line("tiles", currentMap.mapTileCount);
    for (int32_t i = 0; i < currentMap.mapTileCount; ++i)
        t.anim(shownTileAnim(s, i));
    t.line("bonuses", currentMap.bonusCount);
    for (int32_t i = 0; i < currentMap.bonusCount; ++i) {
        t.line(" alive", bool(s.bonusesAlive[std::size_t(i)]));
        t.anim(shownBonusAnim(s, i));
    }
    for (const Particle& p : s.particles)
        t.line("particle", p.x, p.y, p.vx, p.vy, p.ay, p.ax, int(p.colour.red), int(p.colour.green), int(p.colour.blue),
               p.life, p.alive);
    const Progress& p = s.progress;
    t.line("progress", p.stageIndex, p.bonusesTaken, p.lives, p.gold, p.cups, p.secondsLeft, p.stepCounter, p.goldTaken,
           p.cupFound);
    const GameState& g = s.gameState;
    t.line("gameState", g.state, g.counter, g.hurry, g.popupOn, g.popupSteps, g.popupX, g.popupY);
    t.line("camera", s.camX, s.camY, s.freeLook, s.lockX, s.lockY);
    const PlayControls& c = s.controls;
    t.line("controls", c.backHeld, c.confirmHeld, c.notesTimer, c.pauseGuard);
    t.line("modes", s.inputMode, s.trainingMode, s.quitRequested, s.stageClear, s.inputIndex, s.recordDelay);
    // The table's values are written without a newline, so they share one line with front and
    // rear, ending in "random front rear".
    for (int32_t v : randomState.table)
        t.out << v << ' ';
    t.line("random", randomState.front, randomState.rear);
    // The statistics go through their file writer, one decimal number per byte, and end on the
    // line named "stats".
    for (uint8_t b : pomrel::writeStatisticsFile(stats))
        t.out << int(b) << ' ';
    t.line("stats");
    return t.out.str();
}

void drawTraceFrame()
{
    drawWorld(currentPlay, currentMap, currentMapView);
    drawCounters(currentPlay.progress);
    drawOverlay(currentPlay);
}
