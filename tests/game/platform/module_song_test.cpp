/*
 * Renders a tiny tracker module through SongMixer at 44.1 kHz and checks it by peak level and
 * playback row. The song is silent until played, held in place while paused, restarted by play,
 * silenced by stop, faster at a higher speed and still sounding past its last row. The mixer sums
 * its sounding songs, rejects bytes that are no module and gives a removed song's handle to no new
 * song.
 */
#include "support/game/tiny_module.h"

#include "platform/sound/module_song.h"
#include "platform/sound/song_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Rendered {
    // Interleaved stereo: two samples per frame.
    std::vector<std::int16_t> frames;
    int peak() const
    {
        int p = 0;
        for (std::int16_t v : frames)
            p = std::max(p, std::abs(int(v)));
        return p;
    }
};

Rendered render(SongMixer& mixer, double seconds)
{
    Rendered r;
    // Truncated to whole frames, so 0.05 s gives 2205.
    std::size_t frames = std::size_t(seconds * kRate);
    r.frames.resize(frames * 2);
    mixer.render(r.frames.data(), frames, kRate);
    return r;
}

struct OneSong {
    OneSong()
    {
        // fromBytes gives null for bytes that are not a module, and add turns null into
        // SongHandle::none.
        handle = mixer.add(ModuleSong::fromBytes(tinyModule()));
        song = mixer.find(handle);
    }
    SongMixer mixer;
    SongHandle handle;
    ModuleSong* song;
};

TEST(ModuleSongTest, AModuleRendersSoundOnlyOncePlayed)
{
    OneSong s;
    ASSERT_NE(s.song, nullptr);
    EXPECT_EQ(render(s.mixer, 0.5).peak(), 0);
    s.song->play();
    EXPECT_GT(render(s.mixer, 0.5).peak(), 1000);
}

TEST(ModuleSongTest, PausedRendersNothingAndKeepsItsPlace)
{
    OneSong s;
    s.song->play();
    render(s.mixer, 0.5);
    // Half a second is about four rows at 0.12 s each, so a row above 0 shows playback advanced.
    const int row = s.song->row();
    ASSERT_GT(row, 0);

    s.song->setPaused(true);
    EXPECT_EQ(render(s.mixer, 1.0).peak(), 0);
    EXPECT_EQ(s.song->row(), row);
    // Pausing neither moves the row nor advances the order.
    EXPECT_EQ(s.song->order(), 0);

    s.song->setPaused(false);
    EXPECT_GT(render(s.mixer, 0.25).peak(), 1000);
    EXPECT_GT(s.song->row(), row);
}

TEST(ModuleSongTest, PlayStartsFromTheTopAndStopSilences)
{
    OneSong s;
    s.song->play();
    render(s.mixer, 1.0);
    ASSERT_GT(s.song->row(), 4);

    s.song->setPaused(true);
    // play on a paused song that has advanced returns it to row 0 of order 0, and it sounds again.
    s.song->play();
    EXPECT_EQ(s.song->row(), 0);
    EXPECT_EQ(s.song->order(), 0);
    EXPECT_GT(render(s.mixer, 0.05).peak(), 1000);

    s.song->stop();
    EXPECT_EQ(render(s.mixer, 0.5).peak(), 0);
}

TEST(ModuleSongTest, FasterSpeedCoversMoreRowsInTheSameRenderedTime)
{
    OneSong normal, faster;
    normal.song->setSpeed(1.0f);
    faster.song->setSpeed(1.3f);
    normal.song->play();
    faster.song->play();
    const Rendered a = render(normal.mixer, 1.0);
    const Rendered b = render(faster.mixer, 1.0);
    // At 125 BPM and 6 ticks a row is 0.12 s: 8 rows in a second, 10 at 1.3.
    EXPECT_EQ(normal.song->row(), 8);
    EXPECT_EQ(faster.song->row(), 10);
    EXPECT_GT(b.peak(), 1000);
}

TEST(ModuleSongTest, KeepsSoundingPastItsEnd)
{
    OneSong s; // 16 rows: 1.92 s
    s.song->play();
    render(s.mixer, 4.5);
    // 4.5 s is 37 rows of 0.12 s, more than the 16 there are. A row below 16 and a loud next
    // render show playback went on instead of ending.
    EXPECT_LT(s.song->row(), 16);
    EXPECT_GT(render(s.mixer, 0.5).peak(), 1000);
}

TEST(ModuleSongTest, BytesThatAreNotAModuleGiveNoSong)
{
    // Empty input, plain text and 4096 copies of one byte all fail to parse.
    const std::string text = "This is not a tracker module, only some text.";
    const std::vector<std::uint8_t> cases[] = {
        {},
        std::vector<std::uint8_t>(text.begin(), text.end()),
        std::vector<std::uint8_t>(4096, 0x55),
    };
    for (const auto& bytes : cases)
        EXPECT_EQ(ModuleSong::fromBytes(bytes), nullptr) << bytes.size() << " bytes";

    SongMixer mixer;
    EXPECT_EQ(mixer.add(nullptr), SongHandle::none);
}

TEST(SongMixerTest, SumsTheSoundingSongsAndForgetsFreedOnes)
{
    OneSong single;
    single.song->play();
    const Rendered alone = render(single.mixer, 0.3);

    SongMixer mixer;
    const SongHandle first = mixer.add(ModuleSong::fromBytes(tinyModule()));
    const SongHandle second = mixer.add(ModuleSong::fromBytes(tinyModule()));
    const SongHandle silent = mixer.add(ModuleSong::fromBytes(tinyModule()));
    EXPECT_NE(first, second);
    mixer.find(first)->play();
    mixer.find(second)->play();
    // Added but never played, so it adds nothing and the sum is twice one song.
    ASSERT_NE(mixer.find(silent), nullptr);
    const Rendered both = render(mixer, 0.3);
    // libopenmpt dithers its 16-bit output, so sums agree to a few steps.
    for (std::size_t i = 0; i < alone.frames.size(); ++i)
        ASSERT_NEAR(both.frames[i], 2 * alone.frames[i], 4) << "at " << i;

    mixer.remove(first);
    EXPECT_EQ(mixer.find(first), nullptr);
    mixer.remove(second);
    // With both sounding songs removed, only the unplayed one is left, and it renders silence.
    EXPECT_EQ(render(mixer, 0.3).peak(), 0);
    // Handles are not handed out twice, so a stale one never finds a new song.
    EXPECT_NE(mixer.add(ModuleSong::fromBytes(tinyModule())), first);
    EXPECT_EQ(mixer.find(SongHandle::none), nullptr);
}

} // namespace
