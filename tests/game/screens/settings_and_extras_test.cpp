#include "support/game/front_end_fixture.h"

namespace {

class SettingsAndExtras : public FrontEndFixture {
protected:
    void SetUp() override
    {
        FrontEndFixture::SetUp();
        // As the main loop leaves it.
        menuSong.playing = true;
    }

    std::vector<std::string> callsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& call : library.calls) {
            if (call.rfind(prefix, 0) == 0)
                found.push_back(call);
        }
        return found;
    }
};

struct SwitchCase {
    const char* what;
    std::vector<Keys> taps; // each pressed for one step, then released
    bool sound, music, animate, fps;
};

} // namespace

TEST_F(SettingsAndExtras, SettingsSwitchOncePerPressAndLeaveOnReturnOrBack)
{
    const SwitchCase cases[] = {
        {"sound", {{KEY_ENTER}, {KEY_ESC}}, false, true, true, false},
        {"animate and fps",
         {{KEY_DOWN}, {KEY_DOWN}, {KEY_DOWN}, {KEY_ENTER}, {KEY_DOWN}, {KEY_ENTER}, {KEY_ESC}},
         true,
         true,
         false,
         true},
        {"Return", {{KEY_UP}, {KEY_ENTER}}, true, true, true, false},
    };
    for (const SwitchCase& c : cases) {
        playSound = playMusic = animateBall = true;
        showFps = false;
        library.calls.clear();
        InputScript script;
        script.step();
        for (const Keys& k : c.taps)
            tap(script, k);
        settingsMenu();
        EXPECT_EQ(playSound, c.sound) << c.what;
        EXPECT_EQ(playMusic, c.music) << c.what;
        EXPECT_EQ(animateBall, c.animate) << c.what;
        EXPECT_EQ(showFps, c.fps) << c.what;
        // A switch makes no confirm sound.
        const std::vector<std::string> played = sounds();
        EXPECT_EQ(std::count(played.begin(), played.end(), "gold"), 0) << c.what;
    }

    // Held for many steps, a confirm switches once.
    InputScript script;
    script.step();
    script.steps(30, {{KEY_ENTER}});
    script.step();
    tap(script, {KEY_ESC});
    settingsMenu();
    EXPECT_FALSE(playSound);
}

TEST_F(SettingsAndExtras, MusicOffStopsTheMenuSongAtOnceAndOnStartsItAgain)
{
    const auto switchMusic = [] {
        InputScript script;
        script.step();
        tap(script, {KEY_DOWN});
        tap(script, {KEY_ENTER});
        tap(script, {KEY_ESC});
        settingsMenu();
    };
    switchMusic();
    EXPECT_FALSE(playMusic);
    EXPECT_FALSE(menuSong.playing);
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"stopSong"}));

    library.calls.clear();
    switchMusic();
    EXPECT_TRUE(playMusic);
    EXPECT_TRUE(menuSong.playing);
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"playSong"}));
}

TEST_F(SettingsAndExtras, SoundTestPlaysWithSoundSwitchedOffAndLeavesItOff)
{
    playSound = false;
    InputScript script;
    script.step();
    script.step({{KEY_ENTER}}); // extras: Sound test
    script.step({{KEY_ENTER}}); // the sound test opens
    script.step();
    script.steps(10, {{KEY_ENTER}}); // "$D Pick up", once
    script.step();
    script.step({{KEY_ESC}}); // leaves the sound test
    script.step({{KEY_ESC}}); // still down in the extras
    script.step();
    script.step({{KEY_ESC}});
    extrasMenu();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"gold"}));
    EXPECT_FALSE(playSound);
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"stopSong", "playSong"}));
}

TEST_F(SettingsAndExtras, SoundTestRowsPlayTheirEffectAndReturnLeaves)
{
    InputScript script;
    script.step();
    tap(script, {KEY_UP}); // Return
    tap(script, {KEY_UP}); // Bounced
    tap(script, {KEY_ENTER});
    tap(script, {KEY_UP}); // Extra Life
    tap(script, {KEY_ENTER});
    tap(script, {KEY_DOWN});
    tap(script, {KEY_DOWN});
    tap(script, {KEY_ENTER});
    soundTest();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"cursor", "cursor", "jump", "cursor", "life", "cursor", "cursor"}));
}

TEST_F(SettingsAndExtras, JukeboxPlaysWithMusicSwitchedOffAndLeavesItOff)
{
    playMusic = false;
    InputScript script;
    script.step();
    tap(script, {KEY_DOWN});
    script.step({{KEY_ENTER}});           // extras: Jukebox
    script.step({{KEY_ENTER}});           // the jukebox opens
    script.step({{KEY_ENTER, KEY_DOWN}}); // on the second song at once
    script.step();
    tap(script, {KEY_ENTER});
    script.step({{KEY_ESC}});
    script.step({{KEY_ESC}});
    script.step();
    script.step({{KEY_ESC}});
    extrasMenu();
    EXPECT_EQ(callsStartingWith("loadSong"), (std::vector<std::string>{"loadSong MUSIC\\TROPICAL.IT"}));
    EXPECT_EQ(callsStartingWith("playSong"), (std::vector<std::string>{"playSong 11"}));
    EXPECT_EQ(callsStartingWith("freeSong"), (std::vector<std::string>{"freeSong 11"}));
    EXPECT_FALSE(playMusic);
    // The menu song stays silent, but counts as started again.
    EXPECT_TRUE(menuSongCalls().empty());
    EXPECT_TRUE(menuSong.playing);
}

TEST_F(SettingsAndExtras, TheLastSongAndTheOutroWaitForAClearedGame)
{
    {
        InputScript script;
        script.step();
        tap(script, {KEY_UP}); // Return
        tap(script, {KEY_ENTER});
        jukebox();
    }
    EXPECT_TRUE(callsStartingWith("loadSong").empty());

    stats.gamesCleared = 1;
    {
        InputScript script;
        script.step();
        tap(script, {KEY_UP}); // Return
        tap(script, {KEY_UP}); // Sshhh
        tap(script, {KEY_ENTER});
        tap(script, {KEY_ESC});
        jukebox();
    }
    EXPECT_EQ(callsStartingWith("loadSong"), (std::vector<std::string>{"loadSong MUSIC\\S.IT"}));

    // The row above Return is the Outro now: the menu song pauses round the
    // ending, and the help stays due.
    library.calls.clear();
    {
        InputScript script;
        script.step();
        tap(script, {KEY_UP});
        tap(script, {KEY_UP});
        tap(script, {KEY_ENTER});
        script.step({{KEY_ESC}}); // ends the ending
        script.steps(30);         // its fade
        tap(script, {KEY_ESC});
        extrasMenu();
    }
    EXPECT_TRUE(firstTime);
    EXPECT_EQ(menuSongCalls(), (std::vector<std::string>{"stopSong", "playSong"}));

    // Before a cleared game the same row is the help.
    stats.gamesCleared = 0;
    library.calls.clear();
    {
        InputScript script;
        script.step();
        tap(script, {KEY_UP});
        tap(script, {KEY_UP});
        script.step({{KEY_ENTER}});
        script.steps(661); // the help opens with ENTER down and shows every line
        tap(script, {KEY_ENTER});
        tap(script, {KEY_ESC});
        extrasMenu();
    }
    EXPECT_FALSE(firstTime);
    EXPECT_TRUE(menuSongCalls().empty());
}
