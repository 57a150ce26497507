/*
 * Checks the Song and Sample wrappers, the start and close of the sound library and the loading of
 * the sound effects. They run against the recording library of a HeadlessPlatform, which lists
 * each call as text and hands out handles. Three globals steer the wrappers: soundAvailable,
 * playSound for effects and playMusic, all set at once by setSwitches. The table tests give each
 * case fresh switches, an empty call list and a handle counter at 10. Each case runs one operation
 * on a song or sample built from its starting state, then compares the calls and the resulting
 * flags and handle.
 */
#include "support/platform/headless_platform.h"

#include "data/settings.h"
#include "resources/game_songs.h"
#include "resources/sound.h"
#include "resources/sound_effects.h"
#include "support/game/game_state_test.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class SoundWrappers : public GameStateTest<> {
protected:
    void setSwitches(bool available, bool sound, bool music)
    {
        soundAvailable = available;
        playSound = sound;
        playMusic = music;
    }
    HeadlessPlatform headless;
    // library is a reference into headless, which is declared first, so headless is built before
    // the reference binds to it.
    RecordingSoundLibrary& library = headless.sounds;
};

// Each named constant below turns off one switch, except allOn.
struct Switches {
    bool available, sound, music;
};
constexpr Switches allOn{true, true, true};
constexpr Switches noLibrary{false, true, true};
constexpr Switches musicOff{true, true, false};
constexpr Switches effectsOff{true, false, true};

// handle is the number behind SongHandle; 0 is the empty handle in these cases.
struct SongState {
    bool playing, paused;
    std::uint32_t handle;
};

struct SongCase {
    const char* what;
    Switches switches;
    SongState before;
    std::function<void(Song&)> operation;
    Calls calls;
    SongState after;
};

TEST_F(SoundWrappers, SongOperationsChangeTheirFlagsAndMakeExactlyTheseCalls)
{
    auto load = [](Song& s) { EXPECT_TRUE(s.loadSong("MUSIC\\NEW.IT")); };
    auto play = [](Song& s) { s.playSong(); };
    auto stop = [](Song& s) { s.stopSong(); };
    auto pause = [](Song& s) { s.pauseSong(); };
    auto resume = [](Song& s) { s.resumeSong(); };
    auto free = [](Song& s) { s.freeSong(); };
    auto faster = [](Song& s) { s.setSongSpeed(1.3f); };

    // First case traced: a song playing with handle 3 is stopped and freed before the load; with
    // lastHandle at 10 the new song gets 11 and is left neither playing nor paused. Without the
    // library nothing reaches it and nothing changes. With music off, play, stop, pause and resume
    // only change the flags, while free and speed still call the library. Freeing a loaded song
    // clears playing but leaves paused as it was.
    const SongCase cases[] = {
        {"load over a playing song stops, frees, loads, and leaves it stopped",
         allOn,
         {true, true, 3},
         load,
         {"stopSong 3", "freeSong 3", "loadSong MUSIC\\NEW.IT"},
         {false, false, 11}},
        {"load into an empty song frees nothing",
         allOn,
         {false, false, 0},
         load,
         {"loadSong MUSIC\\NEW.IT"},
         {false, false, 11}},
        {"load without sound reports success and changes nothing",
         noLibrary,
         {true, true, 0},
         load,
         {},
         {true, true, 0}},
        {"play with music on", allOn, {false, false, 3}, play, {"playSong 3"}, {true, false, 3}},
        {"play with music off counts as started, silently", musicOff, {false, false, 3}, play, {}, {true, false, 3}},
        {"play with effects off still plays music",
         effectsOff,
         {false, false, 3},
         play,
         {"playSong 3"},
         {true, false, 3}},
        {"play without sound leaves the song unstarted", noLibrary, {false, false, 3}, play, {}, {false, false, 3}},
        {"play of an empty song reaches the library with no handle",
         allOn,
         {false, false, 0},
         play,
         {"playSong 0"},
         {true, false, 0}},
        {"stop with music on", allOn, {true, false, 3}, stop, {"stopSong 3"}, {false, false, 3}},
        {"stop with music off only clears the record", musicOff, {true, false, 3}, stop, {}, {false, false, 3}},
        {"stop without sound", noLibrary, {true, false, 3}, stop, {}, {true, false, 3}},
        {"pause a started song", allOn, {true, false, 3}, pause, {"setSongPaused 3 1"}, {true, true, 3}},
        {"pause with music off sets the flag only", musicOff, {true, false, 3}, pause, {}, {true, true, 3}},
        {"pause a song that is not started changes nothing", allOn, {false, false, 3}, pause, {}, {false, false, 3}},
        {"resume a started song", allOn, {true, true, 3}, resume, {"setSongPaused 3 0"}, {true, false, 3}},
        {"resume with music off clears the flag only", musicOff, {true, true, 3}, resume, {}, {true, false, 3}},
        {"resume a song that is not started keeps it paused", allOn, {false, true, 3}, resume, {}, {false, true, 3}},
        {"pause without sound", noLibrary, {true, false, 3}, pause, {}, {true, false, 3}},
        {"free a loaded song stops it first",
         allOn,
         {true, true, 3},
         free,
         {"stopSong 3", "freeSong 3"},
         {false, true, 0}},
        {"free an empty song only clears the record", allOn, {true, false, 0}, free, {}, {false, false, 0}},
        {"free with music off still stops and frees",
         musicOff,
         {true, false, 3},
         free,
         {"stopSong 3", "freeSong 3"},
         {false, false, 0}},
        {"free without sound", noLibrary, {true, false, 3}, free, {}, {true, false, 3}},
        {"speed reaches the library whether or not it plays, music off too",
         musicOff,
         {false, false, 3},
         faster,
         {"setSongSpeed 3 1.3"},
         {false, false, 3}},
        {"speed without sound", noLibrary, {true, false, 3}, faster, {}, {true, false, 3}},
    };

    for (const SongCase& c : cases) {
        SCOPED_TRACE(c.what);
        setSwitches(c.switches.available, c.switches.sound, c.switches.music);
        library.calls.clear();
        // Each load takes the next handle after lastHandle, so with 10 every case that loads
        // expects 11.
        library.lastHandle = 10;
        Song song;
        song.playing = c.before.playing;
        song.paused = c.before.paused;
        // The fields are set directly, so a case can start from states that load or play would not
        // reach, such as playing with handle 0.
        song.handle = SongHandle{c.before.handle};

        c.operation(song);

        EXPECT_EQ(library.calls, c.calls);
        EXPECT_EQ(song.playing, c.after.playing);
        EXPECT_EQ(song.paused, c.after.paused);
        EXPECT_EQ(std::uint32_t(song.handle), c.after.handle);
    }
}

struct SampleCase {
    const char* what;
    Switches switches;
    std::uint32_t handleBefore;
    std::function<void(Sample&)> operation;
    Calls calls;
    std::uint32_t handleAfter;
};

TEST_F(SoundWrappers, SampleOperationsMakeExactlyTheseCalls)
{
    auto load = [](Sample& s) { EXPECT_TRUE(s.loadSample("SOUND\\NEW.WAV")); };
    auto play = [](Sample& s) { s.playSample(); };
    auto limit = [](Sample& s) { s.setSampleMaxPlaybacks(1); };
    auto free = [](Sample& s) { s.freeSample(); };

    // Samples follow only the effects switch. Limit is the one operation that reaches the library
    // without sound, and freeing handle 0 calls nothing.
    const SampleCase cases[] = {
        {"load over a loaded sample frees it first", allOn, 5, load, {"freeSample 5", "loadSample SOUND\\NEW.WAV"}, 11},
        {"load into an empty sample", allOn, 0, load, {"loadSample SOUND\\NEW.WAV"}, 11},
        {"load without sound reports success and changes nothing", noLibrary, 5, load, {}, 5},
        {"play with effects on", allOn, 5, play, {"playSample 5"}, 5},
        {"play with music off still plays effects", musicOff, 5, play, {"playSample 5"}, 5},
        {"play with effects off is silent", effectsOff, 5, play, {}, 5},
        {"play without sound", noLibrary, 5, play, {}, 5},
        {"play of a sample that did not load reaches the library with no handle", allOn, 0, play, {"playSample 0"}, 0},
        {"limit", allOn, 5, limit, {"setSampleMaxPlaybacks 5 1"}, 5},
        {"limit is passed on even without sound", noLibrary, 0, limit, {"setSampleMaxPlaybacks 0 1"}, 0},
        {"free", allOn, 5, free, {"freeSample 5"}, 0},
        {"free an empty sample calls nothing", allOn, 0, free, {}, 0},
        {"free without sound", noLibrary, 5, free, {}, 5},
    };

    for (const SampleCase& c : cases) {
        SCOPED_TRACE(c.what);
        setSwitches(c.switches.available, c.switches.sound, c.switches.music);
        library.calls.clear();
        library.lastHandle = 10;
        Sample sample;
        sample.handle = SampleHandle{c.handleBefore};

        c.operation(sample);

        EXPECT_EQ(library.calls, c.calls);
        EXPECT_EQ(std::uint32_t(sample.handle), c.handleAfter);
    }
}

TEST_F(SoundWrappers, SwitchesAreReadAtTheMomentOfEachCall)
{
    // Effects are off for the first play and on for the second. Only the second reaches the
    // library, so each call reads the switch anew.
    setSwitches(true, false, true);
    Sample sample;
    sample.handle = SampleHandle{5};
    sample.playSample();
    playSound = true;
    sample.playSample();
    EXPECT_EQ(library.calls, Calls{"playSample 5"});
}

TEST_F(SoundWrappers, FailedLoadsReportFailureAndLeaveNoHandle)
{
    setSwitches(true, true, true);
    // failLoads makes the recording library refuse loads. The old handles 5 and 6 must not
    // survive, though the requested name is still stored.
    library.failLoads = true;
    Sample sample;
    sample.handle = SampleHandle{5};
    Song song;
    song.handle = SongHandle{6};
    EXPECT_FALSE(sample.loadSample("SOUND\\MISSING.WAV"));
    EXPECT_FALSE(song.loadSong("MUSIC\\MISSING.IT"));
    EXPECT_EQ(sample.handle, SampleHandle::none);
    EXPECT_EQ(song.handle, SongHandle::none);
    EXPECT_STREQ(sample.name, "SOUND\\MISSING.WAV");
    EXPECT_STREQ(song.name, "MUSIC\\MISSING.IT");
}

TEST_F(SoundWrappers, LongFileNamesAreCutToTheNameFieldAndLoadedWhole)
{
    setSwitches(true, true, true);
    const std::string longName = "MUSIC\\" + std::string(200, 'x') + ".IT";
    // after holds marker bytes placed behind the song and the sample, and they must come through
    // both loads unchanged.
    struct Guarded {
        Song song;
        Sample sample;
        char after[16];
    } g;
    std::memset(g.after, '#', sizeof g.after);

    g.song.loadSong(longName.c_str());
    g.sample.loadSample(longName.c_str());

    // The name field keeps the first 79 characters, while the library receives the whole name.
    EXPECT_EQ(std::string(g.song.name), longName.substr(0, 79));
    EXPECT_EQ(std::string(g.sample.name), longName.substr(0, 79));
    EXPECT_EQ(std::string(g.after, sizeof g.after), std::string(sizeof g.after, '#'));
    EXPECT_EQ(library.calls, (Calls{"loadSong " + longName, "loadSample " + longName}));
}

TEST_F(SoundWrappers, StartRecordsWhetherTheLibraryStarted)
{
    // startResult decides what the library's start returns. soundAvailable must follow it on every
    // try, and each try makes the same start call.
    library.startResult = false;
    EXPECT_FALSE(startSoundLibrary());
    EXPECT_FALSE(soundAvailable);
    library.startResult = true;
    EXPECT_TRUE(startSoundLibrary());
    EXPECT_TRUE(soundAvailable);
    closeSoundLibrary();
    EXPECT_EQ(library.calls, (Calls{"start 44100 32", "start 44100 32", "close"}));
}

TEST_F(SoundWrappers, MainLoopRestartOfTheMenuSongWithoutSoundNeverStartsIt)
{
    setSwitches(false, true, true);
    menuSong = Song{};
    EXPECT_TRUE(menuSong.loadSong("MUSIC\\wander.it"));
    for (int pass = 0; pass < 3; ++pass) {
        if (!menuSong.playing)
            menuSong.playSong();
        EXPECT_FALSE(menuSong.playing);
    }
    EXPECT_TRUE(library.calls.empty());
}

TEST_F(SoundWrappers, EffectsLoadInTheirOrderWithJumpAndDeathLimitedToOnePlayback)
{
    setSwitches(true, true, true);
    // soundEffects is global, so every slot is emptied before loading.
    for (Sample& s : soundEffects)
        s = Sample{};

    loadSoundEffects();

    // Files load in this order, not in slot order. Jump and death each get a one-playback limit
    // right after loading; their handles 18 and 19 are the eighth and ninth, counted up from 11.
    const Calls expected = {
        "loadSample SOUND\\CUP.WAV",      "loadSample SOUND\\GOLD.WAV",    "loadSample SOUND\\START.WAV",
        "loadSample SOUND\\TELEPORT.WAV", "loadSample SOUND\\VANDRIK.WAV", "loadSample SOUND\\CURSOR.WAV",
        "loadSample SOUND\\LIFE.WAV",     "loadSample SOUND\\JUMP.WAV",    "setSampleMaxPlaybacks 18 1",
        "loadSample SOUND\\DIE.WAV",      "setSampleMaxPlaybacks 19 1",
    };
    EXPECT_EQ(library.calls, expected);

    // The constants are slot numbers too: the sound test plays slot i for its row i.
    struct Slot {
        int constant, slot;
        const char* file;
    };
    const Slot slots[] = {
        {SND_GOLD, 0, "SOUND\\GOLD.WAV"},         {SND_CUP, 1, "SOUND\\CUP.WAV"},
        {SND_DIE, 2, "SOUND\\DIE.WAV"},           {SND_START, 3, "SOUND\\START.WAV"},
        {SND_TELEPORT, 4, "SOUND\\TELEPORT.WAV"}, {SND_JINGLE, 5, "SOUND\\VANDRIK.WAV"},
        {SND_CURSOR, 6, "SOUND\\CURSOR.WAV"},     {SND_LIFE, 7, "SOUND\\LIFE.WAV"},
        {SND_JUMP, 8, "SOUND\\JUMP.WAV"},
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(s.constant, s.slot);
        EXPECT_STREQ(soundEffects[s.slot].name, s.file);
        EXPECT_NE(soundEffects[s.slot].handle, SampleHandle::none);
    }
    // Slots past SND_JUMP stay empty, with no handle and an empty name.
    for (int slot = SND_JUMP + 1; slot < kSoundEffectSlots; ++slot) {
        EXPECT_EQ(soundEffects[slot].handle, SampleHandle::none);
        EXPECT_STREQ(soundEffects[slot].name, "");
    }
}

TEST_F(SoundWrappers, EffectsWithoutSoundStillPassTheLimitsOnWithNoHandle)
{
    setSwitches(false, true, true);
    for (Sample& s : soundEffects)
        s = Sample{};
    loadSoundEffects();
    // Without the library no load reaches it, but both limits still do, each with handle 0.
    EXPECT_EQ(library.calls, (Calls{"setSampleMaxPlaybacks 0 1", "setSampleMaxPlaybacks 0 1"}));
}

} // namespace
