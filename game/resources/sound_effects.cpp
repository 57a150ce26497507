#include "sound_effects.h"

Sample soundEffects[kSoundEffectSlots];

void loadSoundEffects()
{
    soundEffects[SND_CUP].loadSample("SOUND\\CUP.WAV");
    soundEffects[SND_GOLD].loadSample("SOUND\\GOLD.WAV");
    soundEffects[SND_START].loadSample("SOUND\\START.WAV");
    soundEffects[SND_TELEPORT].loadSample("SOUND\\TELEPORT.WAV");
    soundEffects[SND_JINGLE].loadSample("SOUND\\VANDRIK.WAV");
    soundEffects[SND_CURSOR].loadSample("SOUND\\CURSOR.WAV");
    soundEffects[SND_LIFE].loadSample("SOUND\\LIFE.WAV");
    // Springs and deaths come in quick runs; one playback at a time keeps them
    // from piling up.
    soundEffects[SND_JUMP].loadSample("SOUND\\JUMP.WAV");
    soundEffects[SND_JUMP].setSampleMaxPlaybacks(1);
    soundEffects[SND_DIE].loadSample("SOUND\\DIE.WAV");
    soundEffects[SND_DIE].setSampleMaxPlaybacks(1);
}
