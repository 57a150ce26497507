/*
 * Sets up whole-stage runs on top of MapTest and supplies the helpers tests use to build and
 * inspect them. SetUp adds an unlock folder, a memory screen, sound marked available with fixed
 * song and sample handles, and a frame budget. The floor-map helpers build maps in memory,
 * `writeStages` and `loadSet` write them and load them as a stage set, and `step` queues input for
 * the headless platform's polls. TearDown stops the timer and releases the song and samples before
 * MapTest frees the map.
 */
#include "support/game/loop_fixture.h"
#include "support/number_bytes.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "data/map.h"
#include "data/map_view.h"
#include "data/settings.h"
#include "data/stage_set.h"
#include "data/statistics.h"
#include "platform/timer.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/game_state.h"
#include "play/play_globals.h"
#include "play/stage_start.h"
#include "resources/game_songs.h"
#include "resources/sound_effects.h"
#include "support/platform/memory_screen.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

void LoopTest::SetUp()
{
    // This runs first, so the scratch folder and the reset game state exist before anything is
    // created in them.
    MapTest::SetUp();
    std::filesystem::create_directories("DATA/UNLOCK");

    useMemoryScreen();
    soundAvailable = true;
    // These fixed handle numbers let tests build the exact call strings the recording library
    // writes, through songCall.
    completeSong.handle = SongHandle{kCompleteSong};
    soundEffects[SND_START].handle = SampleHandle{kStartSound};
    soundEffects[SND_LIFE].handle = SampleHandle{kLifeSound};

    // Enough for the longest run here: a whole clock, or an ending scene.
    headless.frameLimit = 3000;
    // Each shown frame adds 60 to the tick counter, as `present` adds ticksPerFrame.
    headless.ticksPerFrame = 60;

    countStats = true;
}

void LoopTest::TearDown()
{
    stopTimer();
    tickCounter = 0;
    // The song and samples are released here, before MapTest::TearDown frees the map.
    currentMapView.stageSong.freeSong();
    soundEffects[SND_START].handle = soundEffects[SND_LIFE].handle = SampleHandle::none;
    MapTest::TearDown();
    soundAvailable = false;
    releaseMemoryScreen();
}

pomrel::MapFile LoopTest::floorMap(const std::string& title, const std::vector<pomrel::TileRecord>& extra,
                                   const std::vector<int32_t>& gold, const std::vector<int32_t>& cups) const
{
    pomrel::MapFile m = basicMap();
    m.mapName = title;
    m.songName = "STAGE.IT";
    m.width = 20;
    m.startX = kStartX;
    m.startY = int32_t(kRestingY);
    // There is one floor tile per column at row 10. Cups are checked after gold, so a column named
    // in both lists gets a cup: with gold {3} and cups {3}, column 3 carries BONUS_CUP.
    for (int32_t c = 0; c < 20; ++c) {
        int32_t bonus = pomrel::BONUS_NONE;
        if (std::count(gold.begin(), gold.end(), c))
            bonus = pomrel::BONUS_GOLD;
        if (std::count(cups.begin(), cups.end(), c))
            bonus = pomrel::BONUS_CUP;
        m.tiles.push_back(tileAt(c, kFloorRow, bonus));
    }
    // The extra tiles come after all 20 floor tiles in the map's tile list.
    m.tiles.insert(m.tiles.end(), extra.begin(), extra.end());
    return m;
}

pomrel::TileRecord LoopTest::exitAt(int32_t column)
{
    // Row 9 is the cell standing on the floor.
    pomrel::TileRecord t = tileAt(column, kFloorRow - 1);
    t.type = pomrel::TILE_EXIT;
    return t;
}

pomrel::TileRecord LoopTest::deadlyAt(int32_t column)
{
    pomrel::TileRecord t = tileAt(column, kFloorRow - 1);
    t.type = pomrel::TILE_DEADLY;
    return t;
}

void LoopTest::writeStages(const std::vector<std::pair<std::string, pomrel::MapFile>>& maps)
{
    writeTileset("T.TSET", basicTileset());
    writePicture("BITMAP\\TILE.BMP", 16, 16, makecol(0, 200, 0));
    for (const auto& [name, map] : maps)
        writeMap(name, map);
}

void LoopTest::loadSet(const std::string& name, const std::vector<pomrel::StageGroupRecord>& groups)
{
    pomrel::StageSetFile set;
    set.title = "Test";
    set.groups = groups;
    // The stage count is derived from the groups, so it always matches them.
    set.stageCount = pomrel::countStages(groups);
    writeData(name, pomrel::writeStageSet(set));
    // A failed load fails the test and returns from this helper.
    ASSERT_TRUE(loadStageSet(name.c_str()));
}

std::vector<int32_t> LoopTest::unlockNumbers(const std::string& setName) const
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("DATA\\UNLOCK\\" + setName));
    // A missing or unreadable unlock file gives an empty list.
    return bytes ? numbersOf(*bytes) : std::vector<int32_t>{};
}

void LoopTest::step(std::initializer_list<int> keys, int count)
{
    InputSnapshot s;
    // One snapshot is built and queued `count` times; a count of 0 queues nothing.
    for (int k : keys)
        s.keys[std::size_t(k)] = true;
    for (int i = 0; i < count; ++i)
        script.push_back(s);
}

int LoopTest::countCalls(const std::string& call) const
{
    // Only recorded calls that equal the whole string are counted.
    return int(std::count(library.calls.begin(), library.calls.end(), call));
}

std::string LoopTest::songCall(const char* call, SongHandle song, const std::string& argument)
{
    // For example, songCall("play", SongHandle{5}) gives "play 5", and an argument adds a space
    // and the argument after the number.
    std::string text = std::string(call) + " " + std::to_string(std::uint32_t(song));
    return argument.empty() ? text : text + " " + argument;
}
