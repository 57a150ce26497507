// The loaded songs and their mix into one stereo stream. Not locked: the
// sound library serialises every call.
#pragma once

#include "platform/sound/module_song.h"
#include "platform/sound_library.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class SongMixer {
public:
    SongHandle add(std::unique_ptr<ModuleSong> song);
    // Null for an empty, freed or unknown handle.
    ModuleSong* find(SongHandle handle);
    void remove(SongHandle handle);
    void clear();

    // Fills `frames` interleaved signed 16-bit stereo frames with the sum of
    // every sounding song, clipped; silence when none sounds.
    void render(std::int16_t* out, std::size_t frames, int rate);

private:
    std::map<SongHandle, std::unique_ptr<ModuleSong>> songs_;
    std::uint32_t lastId_ = 0;
    std::vector<std::int32_t> mix_;
};
