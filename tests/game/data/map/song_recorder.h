// A sound library stand-in that records which songs were loaded, with sound
// counted as started while it is in place.
#pragma once

#include "platform/sound_library.h"
#include "resources/sound.h"

#include <string>
#include <vector>

// Constructing it installs the recorder as the sound library and marks sound available; destroying
// it clears both, so it must outlive all sound use in the test.
class SongRecorder : public SoundLibrary {
public:
    SongRecorder()
    {
        setSoundLibrary(this);
        soundAvailable = true;
    }
    ~SongRecorder() override
    {
        soundAvailable = false;
        setSoundLibrary(nullptr);
    }

    bool start(int, int) override { return true; }
    void close() override {}
    SampleHandle loadSample(const char*) override { return SampleHandle::none; }
    void setSampleMaxPlaybacks(SampleHandle, int) override {}
    void playSample(SampleHandle) override {}
    void freeSample(SampleHandle) override {}
    // Records each song name in call order and returns its 1-based position as the handle, so the
    // first song gets handle 1.
    SongHandle loadSong(const char* fileName) override
    {
        loaded.push_back(fileName);
        return SongHandle(loaded.size());
    }
    void playSong(SongHandle) override {}
    void stopSong(SongHandle) override {}
    void freeSong(SongHandle) override {}
    void setSongPaused(SongHandle, bool) override {}
    void setSongSpeed(SongHandle, float) override {}

    std::vector<std::string> loaded;
};
