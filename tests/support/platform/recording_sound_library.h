// Stands in for the sound library and writes down every call it gets.
#pragma once

#include "platform/sound_library.h"

#include <sstream>
#include <string>
#include <vector>

class RecordingSoundLibrary : public SoundLibrary {
public:
    // One line per call: the call's name, then each argument after a space. For example,
    // start(44100, 2) gives "start 44100 2" and setSongPaused(h, true) gives "setSongPaused 12 1".
    std::vector<std::string> calls;
    bool startResult = true;
    // Loads hand out 11, 12, ... unless `failLoads` is set.
    bool failLoads = false;
    // Samples and songs share this counter, so a song loaded after sample 11 gets 12.
    std::uint32_t lastHandle = 10;
    // Off where calls are too many to keep (a benchmark's endless play).
    bool recording = true;

    bool start(int rate, int channels) override
    {
        record("start", rate, channels);
        return startResult;
    }
    void close() override { record("close"); }

    SampleHandle loadSample(const char* fileName) override
    {
        record("loadSample", fileName);
        // A failed load is still recorded and leaves lastHandle unchanged.
        return failLoads ? SampleHandle::none : SampleHandle{++lastHandle};
    }
    void setSampleMaxPlaybacks(SampleHandle s, int count) override { record("setSampleMaxPlaybacks", s, count); }
    void playSample(SampleHandle s) override { record("playSample", s); }
    void freeSample(SampleHandle s) override { record("freeSample", s); }

    SongHandle loadSong(const char* fileName) override
    {
        record("loadSong", fileName);
        return failLoads ? SongHandle::none : SongHandle{++lastHandle};
    }
    void playSong(SongHandle s) override { record("playSong", s); }
    void stopSong(SongHandle s) override { record("stopSong", s); }
    void freeSong(SongHandle s) override { record("freeSong", s); }
    void setSongPaused(SongHandle s, bool paused) override { record("setSongPaused", s, paused); }
    void setSongSpeed(SongHandle s, float speed) override { record("setSongSpeed", s, speed); }

private:
    template <typename... Args>
    void record(const char* call, const Args&... args)
    {
        // With recording off, start still returns startResult and loads still advance lastHandle.
        if (!recording)
            return;
        std::ostringstream line;
        line << call;
        ((line << ' ' << printable(args)), ...);
        calls.push_back(line.str());
    }
    template <typename T>
    static auto printable(const T& v)
    {
        // Handles and other enums print as their number, for example SampleHandle{11} as 11.
        // Everything else goes to the stream unchanged.
        if constexpr (std::is_enum_v<T>)
            return std::uint32_t(v);
        else
            return v;
    }
};
