// The sound library the game plays its effects and songs through. `Sample`
// and `Song` reach it only via `soundLibrary()`, the one the platform
// (platform/platform.h) hands out.
//
// Every call accepts an empty handle (a file that did not load, or sound that
// never started) and then does nothing; so does every call before `start`
// succeeded or after `close`. Handles are never reused, so a handle kept
// past `close` can never reach another object.
#pragma once

#include <cstdint>

enum class SampleHandle : std::uint32_t { none = 0 };
enum class SongHandle : std::uint32_t { none = 0 };

class SoundLibrary {
public:
    virtual ~SoundLibrary() = default;

    // True when sound can be heard: a real output device with `channels` voices.
    virtual bool start(int rate, int channels) = 0;
    // Frees every sample and song still loaded.
    virtual void close() = 0;

    virtual SampleHandle loadSample(const char* fileName) = 0;
    // From then on at most `count` playbacks of the sample sound at once.
    virtual void setSampleMaxPlaybacks(SampleHandle sample, int count) = 0;
    // Plays the sample once on a free voice, mixed with whatever else sounds.
    virtual void playSample(SampleHandle sample) = 0;
    virtual void freeSample(SampleHandle sample) = 0;

    // Tracker modules; a loaded song loops until it is stopped.
    virtual SongHandle loadSong(const char* fileName) = 0;
    // Always from the top, and not paused.
    virtual void playSong(SongHandle song) = 0;
    virtual void stopSong(SongHandle song) = 0;
    virtual void freeSong(SongHandle song) = 0;
    // Holds the song where it is, or lets it go on from there.
    virtual void setSongPaused(SongHandle song, bool paused) = 0;
    // Tempo times `speed`; the pitch stays.
    virtual void setSongSpeed(SongHandle song, float speed) = 0;
};

SoundLibrary& soundLibrary();
