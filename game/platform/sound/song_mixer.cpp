/*
 * Keeps songs by handle and mixes them. render zeroes a 32-bit buffer, lets each song add into it,
 * then clips the result to 16 bits.
 */
#include "song_mixer.h"

#include <algorithm>

SongHandle SongMixer::add(std::unique_ptr<ModuleSong> song)
{
    // A null song gets no id, so lastId_ only counts songs that were stored.
    if (!song)
        return SongHandle::none;
    // Ids start at 1, so the value of none (0) is never handed out.
    SongHandle handle{++lastId_};
    songs_.emplace(handle, std::move(song));
    return handle;
}

ModuleSong* SongMixer::find(SongHandle handle)
{
    auto it = songs_.find(handle);
    return it == songs_.end() ? nullptr : it->second.get();
}

void SongMixer::remove(SongHandle handle) { songs_.erase(handle); }

void SongMixer::clear() { songs_.clear(); }

void SongMixer::render(std::int16_t* out, std::size_t frames, int rate)
{
    mix_.assign(frames * 2, 0);
    for (auto& [handle, song] : songs_)
        song->mixInto(mix_.data(), frames, rate);
    for (std::size_t i = 0; i < frames * 2; ++i)
        out[i] = std::int16_t(std::clamp<std::int32_t>(mix_[i], INT16_MIN, INT16_MAX));
}
