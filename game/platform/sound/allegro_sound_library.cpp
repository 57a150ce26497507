#include "allegro_sound_library.h"

#include "common/encoding.h"
#include "platform/game_files.h"
#include "platform/memory_packfile.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace {
// Stream blocks of about 46 ms; the pump looks for an empty one far more often.
constexpr int kStreamFrames = 2048;
constexpr auto kPumpInterval = std::chrono::milliseconds(5);

AllegroSoundLibrary* running = nullptr;

// allegro_exit removes the sound driver; a library still open then must let
// go of its stream and thread first.
void closeBeforeAllegroExits()
{
    if (running)
        running->close();
}
} // namespace

AllegroSoundLibrary::~AllegroSoundLibrary() { close(); }

bool AllegroSoundLibrary::start(int rate, int channels)
{
    std::lock_guard lock(mutex_);
    if (started_)
        return true;
    reserve_voices(channels, 0);
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) != 0)
        return false;
    // Without a sound card Allegro settles for its silent driver, whose
    // streams never drain: no use for a game that wants to be heard.
    if (digi_card == DIGI_NONE) {
        remove_sound();
        return false;
    }
    stream_ = play_audio_stream(kStreamFrames, 16, TRUE, rate, 255, 128);
    if (!stream_) {
        remove_sound();
        return false;
    }
    rate_ = rate;
    block_.resize(std::size_t(kStreamFrames) * 2);
    started_ = true;
    stopPump_ = false;
    pumpThread_ = std::thread(&AllegroSoundLibrary::pump, this);
    running = this;
    _add_exit_func(closeBeforeAllegroExits, "pomrel sound");
    return true;
}

void AllegroSoundLibrary::close()
{
    {
        std::lock_guard lock(mutex_);
        if (!started_)
            return;
        stopPump_ = true;
    }
    wakePump_.notify_all();
    pumpThread_.join();

    std::lock_guard lock(mutex_);
    stop_audio_stream(stream_);
    stream_ = nullptr;
    for (auto& [handle, loaded] : samples_) {
        stopVoices(loaded);
        destroy_sample(loaded.sample);
    }
    samples_.clear();
    mixer_.clear();
    remove_sound();
    _remove_exit_func(closeBeforeAllegroExits);
    running = nullptr;
    started_ = false;
}

void AllegroSoundLibrary::pump()
{
    std::unique_lock lock(mutex_);
    while (!stopPump_) {
        fillStream();
        wakePump_.wait_for(lock, kPumpInterval, [this] { return stopPump_; });
    }
}

void AllegroSoundLibrary::fillStream()
{
    while (void* buffer = get_audio_stream_buffer(stream_)) {
        mixer_.render(block_.data(), kStreamFrames, rate_);
        // Allegro streams take unsigned samples.
        auto* out = static_cast<std::uint16_t*>(buffer);
        for (std::size_t i = 0; i < block_.size(); ++i)
            out[i] = std::uint16_t(std::uint16_t(block_[i]) ^ 0x8000u);
        free_audio_stream_buffer(stream_);
    }
}

namespace {

// Read through the game's own reader, so only a regular file of bounded size
// reaches the library, whose loader would wait forever on a FIFO.
SAMPLE* loadSampleFile(const char* fileName)
{
    const auto bytes = readGameFile(fileName, pomrel::kDefaultReadLimit);
    if (!bytes)
        return nullptr;
    PACKFILE* f = openMemoryPackfile(*bytes);
    if (!f)
        return nullptr;
    const std::string_view start(reinterpret_cast<const char*>(bytes->data()),
                                 std::min<std::size_t>(bytes->size(), 19));
    SAMPLE* sample = nullptr;
    if (start.starts_with("RIFF"))
        sample = load_wav_pf(f);
    else if (start == "Creative Voice File")
        sample = load_voc_pf(f);
    pack_fclose(f);
    return sample;
}

} // namespace

SampleHandle AllegroSoundLibrary::loadSample(const char* fileName)
{
    std::lock_guard lock(mutex_);
    if (!started_ || !fileName)
        return SampleHandle::none;
    SAMPLE* sample = loadSampleFile(fileName);
    if (!sample)
        return SampleHandle::none;
    SampleHandle handle{++lastSampleId_};
    samples_[handle].sample = sample;
    return handle;
}

void AllegroSoundLibrary::setSampleMaxPlaybacks(SampleHandle sample, int count)
{
    std::lock_guard lock(mutex_);
    auto it = samples_.find(sample);
    if (it != samples_.end())
        it->second.maxPlaybacks = count > 0 ? count : 0;
}

void AllegroSoundLibrary::playSample(SampleHandle sample)
{
    std::lock_guard lock(mutex_);
    auto it = samples_.find(sample);
    if (it == samples_.end())
        return;
    reapFinishedVoices();
    LoadedSample& loaded = it->second;
    // Over the limit the newest play wins: a spring hit again restarts its sound.
    while (loaded.maxPlaybacks > 0 && int(loaded.voices.size()) >= loaded.maxPlaybacks) {
        deallocate_voice(loaded.voices.front());
        loaded.voices.pop_front();
    }
    int voice = allocate_voice(loaded.sample);
    if (voice < 0)
        return;
    voice_set_volume(voice, 255);
    voice_set_pan(voice, 128);
    voice_start(voice);
    loaded.voices.push_back(voice);
}

// Voices stay ours after they end (so the playback limit can count them);
// this hands the ended ones back.
void AllegroSoundLibrary::reapFinishedVoices()
{
    for (auto& [handle, loaded] : samples_) {
        std::erase_if(loaded.voices, [](int voice) {
            if (voice_get_position(voice) >= 0)
                return false;
            deallocate_voice(voice);
            return true;
        });
    }
}

void AllegroSoundLibrary::stopVoices(LoadedSample& loaded)
{
    for (int voice : loaded.voices)
        deallocate_voice(voice);
    loaded.voices.clear();
}

void AllegroSoundLibrary::freeSample(SampleHandle sample)
{
    std::lock_guard lock(mutex_);
    auto it = samples_.find(sample);
    if (it == samples_.end())
        return;
    stopVoices(it->second);
    destroy_sample(it->second.sample);
    samples_.erase(it);
}

SongHandle AllegroSoundLibrary::loadSong(const char* fileName)
{
    {
        std::lock_guard lock(mutex_);
        if (!started_ || !fileName)
            return SongHandle::none;
    }
    // Decoding takes a while; the pump goes on meanwhile.
    // Song names come from stage maps, which players share.
    auto bytes = readGameFile(fileName, pomrel::kDefaultReadLimit);
    if (!bytes)
        return SongHandle::none;
    auto song = ModuleSong::fromBytes(*bytes);
    std::lock_guard lock(mutex_);
    if (!started_)
        return SongHandle::none;
    return mixer_.add(std::move(song));
}

template <typename F>
void AllegroSoundLibrary::withSong(SongHandle handle, F action)
{
    std::lock_guard lock(mutex_);
    if (ModuleSong* song = mixer_.find(handle))
        action(*song);
}

void AllegroSoundLibrary::playSong(SongHandle song)
{
    withSong(song, [](ModuleSong& s) { s.play(); });
}

void AllegroSoundLibrary::stopSong(SongHandle song)
{
    withSong(song, [](ModuleSong& s) { s.stop(); });
}

void AllegroSoundLibrary::freeSong(SongHandle song)
{
    std::lock_guard lock(mutex_);
    mixer_.remove(song);
}

void AllegroSoundLibrary::setSongPaused(SongHandle song, bool paused)
{
    withSong(song, [paused](ModuleSong& s) { s.setPaused(paused); });
}

void AllegroSoundLibrary::setSongSpeed(SongHandle song, float speed)
{
    withSong(song, [speed](ModuleSong& s) { s.setSpeed(speed); });
}
