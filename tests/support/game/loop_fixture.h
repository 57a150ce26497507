// A game folder for whole stages: small maps written through the map writer
// into a loaded stage set, a memory screen, and the headless platform's
// recording sound library, stand-in timer interrupt and input given step by
// step. Every shown frame hands the loop a batch of ticks, so that a loop
// runs as fast as it can.
#pragma once

#include "support/game/map_fixture.h"

#include "common/map_format.h"
#include "common/stage_set_format.h"
#include "platform/input_state.h"

#include <allegro.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class LoopTest : public MapTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Cells of the stages: a floor along row 10 with the ball resting on it
    // at column 2; things placed on the floor stand in row 9.
    static constexpr int32_t kFloorRow = 10;
    static constexpr int32_t kStartX = 32;
    static constexpr float kRestingY = 145;

    // A 20 x 15 stage on the tileset "T.TSET", with a 90-second clock, its
    // song "MUSIC\STAGE.IT", a floor and `extra` tiles. Floor cells named in
    // `gold` and `cups` carry a gold piece or a cup.
    pomrel::MapFile floorMap(const std::string& title, const std::vector<pomrel::TileRecord>& extra = {},
                             const std::vector<int32_t>& gold = {}, const std::vector<int32_t>& cups = {}) const;
    static pomrel::TileRecord exitAt(int32_t column);
    static pomrel::TileRecord deadlyAt(int32_t column);
    // Writes the tileset and its picture, then the maps.
    void writeStages(const std::vector<std::pair<std::string, pomrel::MapFile>>& maps);
    // Writes "DATA\" + name with these groups and loads it with its unlock file.
    void loadSet(const std::string& name, const std::vector<pomrel::StageGroupRecord>& groups);

    // The unlock file of a set as numbers; empty when there is none.
    std::vector<int32_t> unlockNumbers(const std::string& setName) const;

    // Logic steps with these keys down. Each poll takes the next step of the
    // script (nothing pressed once it has run out), then hands it to
    // `controls`, which may watch the game or press keys of its own.
    void step(std::initializer_list<int> keys = {}, int count = 1);
    std::deque<InputSnapshot>& script = headless.script;
    std::function<void(InputSnapshot&)>& controls = headless.controls;

    int countCalls(const std::string& call) const;
    // A recorded library call on a song, as the recording library writes it.
    static std::string songCall(const char* call, SongHandle song, const std::string& argument = "");

    static constexpr std::uint32_t kCompleteSong = 5;
    static constexpr std::uint32_t kStartSound = 6;
    static constexpr std::uint32_t kLifeSound = 7;

    RecordingSoundLibrary& library = headless.sounds;
    int& polls = headless.polls;
    int& frames = headless.frames;
    int& ticksPerFrame = headless.ticksPerFrame;
    // The rate of every timer start, in steps a second.
    std::vector<int>& timerRates = headless.timerRates;
};
