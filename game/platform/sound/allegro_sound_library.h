// The game's sound library: effects through Allegro's digital sound, songs
// mixed by libopenmpt into one Allegro audio stream. A pump thread of its own
// keeps that stream filled, because the game has long stretches without
// frames (map loading) and the timer callback must stay trivial.
#pragma once

#include "platform/sound/song_mixer.h"
#include "platform/sound_library.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

struct AUDIOSTREAM;
struct SAMPLE;

class AllegroSoundLibrary : public SoundLibrary {
public:
    ~AllegroSoundLibrary() override;

    bool start(int rate, int channels) override;
    void close() override;

    SampleHandle loadSample(const char* fileName) override;
    void setSampleMaxPlaybacks(SampleHandle sample, int count) override;
    void playSample(SampleHandle sample) override;
    void freeSample(SampleHandle sample) override;

    SongHandle loadSong(const char* fileName) override;
    void playSong(SongHandle song) override;
    void stopSong(SongHandle song) override;
    void freeSong(SongHandle song) override;
    void setSongPaused(SongHandle song, bool paused) override;
    void setSongSpeed(SongHandle song, float speed) override;

private:
    struct LoadedSample {
        SAMPLE* sample = nullptr;
        int maxPlaybacks = 0;   // 0: no limit
        std::deque<int> voices; // oldest first
    };

    void pump();
    void fillStream();
    void reapFinishedVoices();
    static void stopVoices(LoadedSample& loaded);
    template <typename F>
    void withSong(SongHandle handle, F action);

    std::mutex mutex_; // every Allegro sound call and the mixer
    bool started_ = false;
    int rate_ = 0;
    AUDIOSTREAM* stream_ = nullptr;
    std::map<SampleHandle, LoadedSample> samples_;
    std::uint32_t lastSampleId_ = 0;
    SongMixer mixer_;
    std::vector<std::int16_t> block_;

    std::thread pumpThread_;
    std::condition_variable wakePump_;
    bool stopPump_ = false;
};
