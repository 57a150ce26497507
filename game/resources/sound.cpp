/*
 * Wraps the sound library for samples and songs. Most calls first check soundAvailable, which only
 * startSoundLibrary sets, so anything loaded before it is skipped and keeps an empty handle.
 * Playing also depends on the player's switches (playSound, playMusic), while the playing and
 * paused flags follow the game's requests.
 */
#include "sound.h"

#include "platform/fixed_text.h"
#include "platform/output_settings.h"

bool soundAvailable = false;

namespace {
constexpr int kMixRate = 44100;
constexpr int kChannels = 32;

// The name is kept for reference only, so a longer one is cut to fit.
void keepName(char (&field)[80], const char* fileName) { storeText(field, fileName ? fileName : ""); }
} // namespace

bool startSoundLibrary()
{
    // Loads and frees before this call did nothing, so resources must be loaded after it.
    soundAvailable = soundLibrary().start(kMixRate, kChannels);
    return soundAvailable;
}

void closeSoundLibrary() { soundLibrary().close(); }

bool Sample::loadSample(const char* fileName)
{
    if (!soundAvailable)
        return true;
    // Frees the slot's previous sample first, so reloading a slot does not keep the old one
    // loaded.
    freeSample();
    handle = soundLibrary().loadSample(fileName);
    keepName(name, fileName);
    return handle != SampleHandle::none;
}

void Sample::setSampleMaxPlaybacks(int count) { soundLibrary().setSampleMaxPlaybacks(handle, count); }

void Sample::playSample()
{
    if (soundAvailable && playSound)
        soundLibrary().playSample(handle);
}

void Sample::freeSample()
{
    if (!soundAvailable || handle == SampleHandle::none)
        return;
    soundLibrary().freeSample(handle);
    handle = SampleHandle::none;
}

bool Song::loadSong(const char* fileName)
{
    if (!soundAvailable)
        return true;
    freeSong();
    handle = soundLibrary().loadSong(fileName);
    // A newly loaded song starts stopped and unpaused, whatever the old one was doing.
    playing = false;
    paused = false;
    keepName(name, fileName);
    return handle != SongHandle::none;
}

void Song::freeSong()
{
    if (!soundAvailable)
        return;
    if (handle != SongHandle::none) {
        soundLibrary().stopSong(handle);
        soundLibrary().freeSong(handle);
        handle = SongHandle::none;
    }
    playing = false;
}

void Song::playSong()
{
    if (!soundAvailable)
        return;
    // Set even with music off, so pauseSong and resumeSong, which need playing, still change the
    // paused flag.
    playing = true;
    if (playMusic)
        soundLibrary().playSong(handle);
}

void Song::stopSong()
{
    if (!soundAvailable)
        return;
    playing = false;
    if (playMusic)
        soundLibrary().stopSong(handle);
}

void Song::pauseSong()
{
    // Pausing a song that is not marked playing does nothing; paused is recorded even with music
    // off.
    if (!soundAvailable || !playing)
        return;
    if (playMusic)
        soundLibrary().setSongPaused(handle, true);
    paused = true;
}

void Song::resumeSong()
{
    if (!soundAvailable || !playing)
        return;
    if (playMusic)
        soundLibrary().setSongPaused(handle, false);
    paused = false;
}

void Song::setSongSpeed(float speed)
{
    if (soundAvailable)
        soundLibrary().setSongSpeed(handle, speed);
}
