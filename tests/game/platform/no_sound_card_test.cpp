#include "support/game/tiny_module.h"

#include "common/encoding.h"
#include "platform/sound/allegro_sound_library.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Without a sound card only Allegro's silent driver is left: sound did not
// start, and the library then takes every call without effect.
TEST(NoSoundCard, StartFailsAndEveryCallIsHarmless)
{
    const auto dir = std::filesystem::temp_directory_path() / "pomrel_no_sound_card";
    std::filesystem::create_directories(dir);
    const std::string song = (dir / "tiny.it").string();
    ASSERT_TRUE(pomrel::writeFileBytes(song, tinyModule()));

    AllegroSoundLibrary library;
    EXPECT_FALSE(library.start(44100, 32));
    EXPECT_EQ(library.loadSong(song.c_str()), SongHandle::none);
    EXPECT_EQ(library.loadSample(song.c_str()), SampleHandle::none);
    for (SongHandle h : {SongHandle::none, SongHandle{1}}) {
        library.playSong(h);
        library.setSongPaused(h, true);
        library.setSongSpeed(h, 1.3f);
        library.stopSong(h);
        library.freeSong(h);
    }
    for (SampleHandle h : {SampleHandle::none, SampleHandle{1}}) {
        library.setSampleMaxPlaybacks(h, 1);
        library.playSample(h);
        library.freeSample(h);
    }
    library.close();
    library.close();
    std::filesystem::remove_all(dir);
}

} // namespace
