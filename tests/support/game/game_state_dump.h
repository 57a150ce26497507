// Every piece of the game's state that a reset puts back, written out as
// text: two dumps are equal exactly when the game would run on from either
// in the same way. Loaded resources (pictures, samples, songs) appear only
// as whether they are held.
#pragma once

#include "common/statistics_format.h"
#include "data/map.h"
#include "data/map_view.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "data/unlock_file.h"
#include "platform/build_config.h"
#include "platform/fps.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/output_settings.h"
#include "platform/quit_request.h"
#include "platform/random_numbers.h"
#include "platform/text_helpers.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/demo_files.h"
#include "play/play_state.h"
#include "play/stage_start.h"
#include "resources/animation.h"
#include "resources/sound.h"
#include "screens/front_end.h"
#include "screens/menu_backdrop.h"

#include <sstream>
#include <string>

namespace game_state_dump {

// Collects the dump in `out` as one text line per named record, with the values after the name and
// separated by single spaces.
class Writer {
public:
    // Writes the name, then each value preceded by a space through a fold expression, then a line
    // end. With no values it writes the name alone, which is how `part` heads a game object's
    // indented lines.
    template <typename... Values>
    void line(const char* name, const Values&... values)
    {
        out << name;
        ((out << ' ' << values), ...);
        out << '\n';
    }
    // N comes from the array's type, so every element is written, whether or not it is in use.
    template <typename Value, std::size_t N>
    void table(const char* name, const Value (&values)[N])
    {
        out << name;
        for (const Value& v : values)
            out << ' ' << v;
        out << '\n';
    }
    // Writes all `size` bytes, including whatever lies past a string's terminating zero, so
    // leftover characters in a buffer still make two dumps differ.
    void texts(const char* name, const char* text, std::size_t size)
    {
        out << name << ' ' << std::string(text, size) << '\n';
    }

    void anim(const char* name, const AnimPlayer& a)
    {
        line(name, a.binding, a.cellW, a.cellH, a.row, a.sequence, a.frame, a.ticksLeft, a.running);
    }
    void box(const char* name, const Box& b) { line(name, b.x, b.y, b.w, b.h, b.enabled); }

    // One part of the state of play, by its type.
    void part(const char* name, const GameObject& o)
    {
        // Only the name goes on this line; `object` follows with lines indented by two spaces.
        line(name);
        object(o);
    }
    void part(const char* name, const AnimPlayer& a) { anim(name, a); }
    void part(const char* name, const Particle& p)
    {
        // The int() casts make the colour channels print as numbers, where a character-sized type
        // would otherwise print as a character.
        line(name, p.x, p.y, p.vx, p.vy, p.ay, p.ax, int(p.colour.red), int(p.colour.green), int(p.colour.blue), p.life,
             p.alive);
    }
    void part(const char* name, const Progress& p)
    {
        line(name, p.stageIndex, p.bonusesTaken, p.lives, p.gold, p.cups, p.secondsLeft, p.stepCounter, p.goldTaken,
             p.cupFound);
    }
    void part(const char* name, const GameState& g)
    {
        line(name, g.state, g.counter, g.hurry, g.popupOn, g.popupSteps, g.popupX, g.popupY);
    }
    void part(const char* name, const PlayControls& c)
    {
        line(name, c.backHeld, c.confirmHeld, c.notesTimer, c.pauseGuard);
    }
    // Each byte is written as its number with no space between bytes, all on one line after the
    // name.
    void part(const char* name, const std::array<uint8_t, kInputRecordSize>& record)
    {
        out << name << ' ';
        for (uint8_t b : record)
            out << int(b);
        out << '\n';
    }
    // This overload exists so that a single byte prints as a number; the catch-all template below
    // would stream it as a character.
    void part(const char* name, uint8_t value) { line(name, int(value)); }
    void part(const char* name, const RandomState& r)
    {
        // The table values go on the name's line; line("") then adds front and rear and ends that
        // same line.
        out << name;
        for (int32_t v : r.table)
            out << ' ' << v;
        line("", r.front, r.rear);
    }
    // This catch-all template is for any other part type that streams with <<. The non-template
    // overloads above win overload resolution for their exact types.
    template <typename Value>
    void part(const char* name, const Value& value)
    {
        line(name, value);
    }
    void object(const GameObject& o)
    {
        anim("  anim", o.anim);
        texts("  name", o.name, sizeof o.name);
        line("  motion", o.x, o.y, o.falling, o.jumping, o.onGround, o.fallSpeed, o.maxFallSpeed, o.jumpSpeed, o.vx,
             o.accel, o.maxSpeed, o.alive);
        box("  hurtBox", o.hurtBox);
        box("  groundBox", o.groundBox);
        box("  bodyBox", o.bodyBox);
        line("  ai", o.direction, o.lastTurnTile, o.aiFlag1, o.aiFlag2, o.aiFlag3, o.aiType, o.spawnDirection, o.spawnX,
             o.spawnY, o.type);
    }

    // The functions below also write into this directly, putting raw values at the start of a line
    // before a `line` call finishes it.
    std::ostringstream out;
};

inline void platform(Writer& w)
{
    w.line("buildConfig", buildConfig.width, buildConfig.height, int(buildConfig.method), buildConfig.colorDepth,
           buildConfig.renderingLine, buildConfig.colorLine);
    w.line("screen", screenWidth, screenHeight);
    w.line("fps", fpsCounter.startTick, fpsCounter.frames, fpsCounter.fps);
    // The key states, then the button states, are written as 0/1 digits back to back. The
    // following " input" line ends that same line.
    for (bool k : currentInput.keys)
        w.out << k;
    for (bool b : currentInput.joyButtons)
        w.out << b;
    w.line(" input", currentInput.joystickPresent, currentInput.stickLeft, currentInput.stickRight,
           currentInput.stickUp, currentInput.stickDown);
    w.line("output", playSound, playMusic, fullScreen, showFps);
    // Each table value is followed by a space, and the "random" line ends that line.
    for (int32_t v : randomState.table)
        w.out << v << ' ';
    w.line("random", randomState.front, randomState.rear);
    // The whole two-dimensional ring is written as one block of sizeof textRing bytes.
    w.texts("textRing", &textRing[0][0], sizeof textRing);
    w.line("textRingIndex", textRingIndex);
    w.line("timer", tickCounter.load(), timerRunning);
    w.line("log", logger.enabled, logger.indent, logger.named, logger.fileName);
    w.texts("logIndent", logger.indentText, sizeof logger.indentText);
    w.line("quitSignalled", quitSignalled());
}

inline void resources(Writer& w)
{
    w.line("soundAvailable", soundAvailable);
    // The index the next new binding gets.
    w.line("animBindings", animBindingCount());
}

// Pointers are recorded only as held or not held, and enemy records only by their count, so loaded
// contents never enter the dump.
inline void data(Writer& w)
{
    const Map& m = currentMap;
    const MapView& v = currentMapView;
    w.line("map", m.gravity, m.bonusCount, m.timeLimit, m.goldTotal, m.mapTileCount, v.tileDefCount, m.startX, m.startY,
           m.width, m.height);
    w.line("mapHeld", m.mapTiles != nullptr, v.tileDefs != nullptr, m.bonuses != nullptr, v.background != nullptr);
    // The handle is cast to uint32_t so that it prints as a number.
    w.line("mapSong", v.stageSong.playing, v.stageSong.paused, uint32_t(v.stageSong.handle), v.stageSong.name);
    w.texts("mapNames", m.mapName, sizeof m.mapName);
    w.texts("mapSongName", v.songName, sizeof v.songName);
    w.texts("mapTileset", v.tilesetName, sizeof v.tilesetName);
    w.texts("mapTimeText", m.timeText, sizeof m.timeText);
    w.line("mapEnemyRecords", m.enemyRecords.size());
    w.line("settings", firstTime, animateBall);
    w.texts("stageSetFileName", stageSetFileName, sizeof stageSetFileName);
    w.texts("stageSetTitle", stageSetTitle, sizeof stageSetTitle);
    w.texts("stageSetAuthor", stageSetAuthor, sizeof stageSetAuthor);
    w.line("stageSet", stageCount, groupCount);
    for (const StageGroup& g : stageGroups) {
        // The group's first index goes at the start of the line, before the "group" name.
        w.out << g.firstIndex << ' ';
        w.texts("group", g.groupName, sizeof g.groupName);
    }
    w.texts("mapFiles", &mapFiles[0][0], sizeof mapFiles);
    w.texts("mapNames", &mapNames[0][0], sizeof mapNames);
    w.table("stageUnlocked", stageUnlocked);
    w.table("stageCupFound", stageCupFound);
    w.table("stageAllGold", stageAllGold);
    w.table("groupUnlocked", groupUnlocked);
    // The statistics are written as the bytes their file form would hold, so the dump covers every
    // stored field.
    for (uint8_t b : pomrel::writeStatisticsFile(stats))
        w.out << int(b) << ' ';
    w.line("countStats", countStats);
}

inline void play(Writer& w)
{
    // The generic lambda sends each named part to the Writer::part overload for that part's type.
    forEachPlayPart(currentPlay, [&w](const char* name, const auto& part) { w.part(name, part); });
    w.line("stageReady", stageReady);
    w.texts("currentMapFile", currentMapFile, sizeof currentMapFile);
    w.texts("playbackName", playbackName, sizeof playbackName);
}

inline void screens(Writer& w)
{
    w.table("deathShares", deathShares);
    w.line("menuScrollX", menuScrollX);
}

} // namespace game_state_dump

// The sections are written in a fixed order, so two dumps can be compared as plain strings.
inline std::string dumpGameState()
{
    game_state_dump::Writer w;
    game_state_dump::platform(w);
    game_state_dump::resources(w);
    game_state_dump::data(w);
    game_state_dump::play(w);
    game_state_dump::screens(w);
    return w.out.str();
}
