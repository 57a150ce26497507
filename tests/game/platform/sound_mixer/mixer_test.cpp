#include "captured_output.h"
#include "support/game/game_state_test.h"
#include "support/game/tiny_module.h"

#include "common/encoding.h"
#include "platform/timer.h"
#include "resources/sound.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A 16-bit mono WAV file holding one constant level: in the mix a playback
// shows as that level, two overlapping playbacks as twice as much.
std::vector<std::uint8_t> levelWav(int level, double seconds)
{
    const std::uint32_t frames = std::uint32_t(seconds * kOutputRate);
    pomrel::ByteWriter w;
    w.writeRaw("RIFF");
    w.writeInt(std::int32_t(36 + frames * 2));
    w.writeRaw("WAVEfmt ");
    w.writeInt(16);
    const std::uint8_t format[] = {1, 0, 1, 0}; // PCM, mono
    w.writeRaw(std::string(reinterpret_cast<const char*>(format), 4));
    w.writeInt(kOutputRate);
    w.writeInt(kOutputRate * 2);
    const std::uint8_t layout[] = {2, 0, 16, 0}; // 2 bytes a frame, 16 bits
    w.writeRaw(std::string(reinterpret_cast<const char*>(layout), 4));
    w.writeRaw("data");
    w.writeInt(std::int32_t(frames * 2));
    std::vector<std::uint8_t> bytes = w.bytes();
    for (std::uint32_t i = 0; i < frames; ++i) {
        bytes.push_back(std::uint8_t(level));
        bytes.push_back(std::uint8_t(level >> 8));
    }
    return bytes;
}

class RealMixer : public GameStateTest<> {
protected:
    static void SetUpTestSuite()
    {
        std::filesystem::create_directories("SOUND");
        std::filesystem::create_directories("MUSIC");
        ASSERT_TRUE(pomrel::writeFileBytes("SOUND/LEVEL.WAV", levelWav(1500, 3.0)));
        ASSERT_TRUE(pomrel::writeFileBytes("SOUND/CLICK.WAV", levelWav(1500, 0.01)));
        ASSERT_TRUE(pomrel::writeFileBytes("MUSIC/TINY.IT", tinyModule()));
        const std::string text = "not a module";
        ASSERT_TRUE(pomrel::writeFileBytes("MUSIC/TEXT.IT", std::vector<std::uint8_t>(text.begin(), text.end())));
    }
    void TearDown() override { closeSoundLibrary(); }

    // Peak of a session in which two playbacks of one sample start together.
    static int peakOfTwoPlaybacks(int limit)
    {
        EXPECT_TRUE(startSoundLibrary());
        Sample sample;
        EXPECT_TRUE(sample.loadSample("sound\\level.wav"));
        if (limit > 0)
            sample.setSampleMaxPlaybacks(limit);
        sample.playSample();
        sample.playSample();
        EXPECT_TRUE(waitForCapturedBytes(4 * kBytesPerSecond));
        closeSoundLibrary();
        return peakOf(capturedSamples());
    }
};

TEST_F(RealMixer, APlayingSongReachesTheOutputAndAStoppedOneLeavesIt)
{
    ASSERT_TRUE(startSoundLibrary());
    Song song;
    ASSERT_TRUE(song.loadSong("MUSIC\\tiny.it"));
    song.playSong();
    ASSERT_TRUE(waitForCapturedBytes(2 * kBytesPerSecond));
    song.stopSong();
    const std::uintmax_t stoppedAt = capturedBytes();
    ASSERT_TRUE(waitForCapturedBytes(stoppedAt + 2 * kBytesPerSecond));
    closeSoundLibrary();

    EXPECT_GT(peakOf(capturedSamples(0, stoppedAt)), 500);
    // What was mixed ahead before the stop has long drained by the last second.
    EXPECT_EQ(peakOf(capturedSamples(stoppedAt + kBytesPerSecond)), 0);
}

TEST_F(RealMixer, APlayedSampleReachesTheOutputAndALimitOfOneHolds)
{
    const int limited = peakOfTwoPlaybacks(1);
    const int unlimited = peakOfTwoPlaybacks(0);
    EXPECT_GT(limited, 100);
    EXPECT_GT(unlimited, limited * 3 / 2);
}

// Many plays one after another, more than Allegro has voices to hand out:
// each ended playback must give its voice back, or the menu cursor falls
// silent after a few hundred moves.
TEST_F(RealMixer, EndedPlaybacksFreeTheirVoices)
{
    ASSERT_TRUE(startSoundLibrary());
    Sample click;
    ASSERT_TRUE(click.loadSample("SOUND\\CLICK.WAV"));
    std::uintmax_t lastPlayAt = 0;
    for (int play = 0; play < 300; ++play) {
        lastPlayAt = capturedBytes();
        click.playSample();
        // The mixer runs ahead of the capture, so by then the click has ended.
        ASSERT_TRUE(waitForCapturedBytes(lastPlayAt + kBytesPerSecond / 25));
    }
    ASSERT_TRUE(waitForCapturedBytes(lastPlayAt + kBytesPerSecond / 2));
    closeSoundLibrary();
    EXPECT_GT(peakOf(capturedSamples(lastPlayAt)), 100);
}

TEST_F(RealMixer, FilesThatDoNotLoadGiveNoHandle)
{
    ASSERT_TRUE(startSoundLibrary());
    Song song;
    Sample sample;
    EXPECT_FALSE(song.loadSong("MUSIC\\TEXT.IT"));
    EXPECT_FALSE(song.loadSong("MUSIC\\MISSING.IT"));
    EXPECT_FALSE(sample.loadSample("SOUND\\MISSING.WAV"));
    EXPECT_FALSE(sample.loadSample("MUSIC\\TINY.IT"));
    song.playSong();
    sample.playSample();
}

TEST_F(RealMixer, StartAndCloseTwiceAndCallsAfterCloseDoNothing)
{
    ASSERT_TRUE(startSoundLibrary());
    ASSERT_TRUE(startSoundLibrary());
    Song song;
    Sample sample;
    ASSERT_TRUE(song.loadSong("MUSIC\\TINY.IT"));
    ASSERT_TRUE(sample.loadSample("SOUND\\LEVEL.WAV"));
    closeSoundLibrary();
    closeSoundLibrary();
    song.playSong();
    song.pauseSong();
    song.resumeSong();
    song.setSongSpeed(1.3f);
    sample.playSample();
    sample.setSampleMaxPlaybacks(1);

    // Handles of a closed session reach nothing in the next one.
    ASSERT_TRUE(startSoundLibrary());
    song.stopSong();
    song.playSong();
    sample.playSample();
    ASSERT_TRUE(waitForCapturedBytes(kBytesPerSecond));
    song.freeSong();
    sample.freeSample();
    closeSoundLibrary();
    EXPECT_EQ(peakOf(capturedSamples()), 0);
}

// The game's threads at once: the timer ticking, the pump mixing, and the
// game's own thread switching songs, changing their speed and pausing them,
// then closing the library while a song still plays.
TEST_F(RealMixer, SongsSwitchWhileTheTimerTicksAndTheLibraryClosesUnderAPlayingSong)
{
    ASSERT_TRUE(startSoundLibrary());
    Song menu, stage;
    ASSERT_TRUE(menu.loadSong("MUSIC\\TINY.IT"));
    ASSERT_TRUE(stage.loadSong("MUSIC\\TINY.IT"));
    startTimer(60);
    int ticks = 0;
    for (int round = 0; round < 6; ++round) {
        Song& now = round % 2 == 0 ? menu : stage;
        Song& before = round % 2 == 0 ? stage : menu;
        before.stopSong();
        now.playSong();
        now.setSongSpeed(round % 3 == 0 ? 1.3f : 1.0f);
        // Five logic steps of play before the next switch.
        for (int taken = 0; taken < 5;)
            taken += takeTick() ? 1 : 0;
        ticks += 5;
        now.pauseSong();
        now.resumeSong();
    }
    stopTimer();
    const std::uintmax_t before = capturedBytes();
    ASSERT_TRUE(waitForCapturedBytes(before + kBytesPerSecond / 4));
    closeSoundLibrary();
    EXPECT_EQ(ticks, 30);
    EXPECT_GT(peakOf(capturedSamples(before)), 500);
}

} // namespace

namespace {

// The game's case on a machine without a sound card: ALSA has no device to
// open and Allegro is left with its silent driver, which counts as no sound.
TEST(NoSoundDevice, OnlyTheSilentDriverMeansSoundDidNotStart)
{
    const char noDevice[] = "[sound]\nalsa_device = pomrel_no_such_device\n";
    override_config_data(noDevice, sizeof noDevice - 1);
    EXPECT_FALSE(startSoundLibrary());
    EXPECT_FALSE(soundAvailable);
    override_config_data(nullptr, 0);
    closeSoundLibrary();
}

} // namespace
