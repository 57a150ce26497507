// The game's sound effects, one slot each, loaded once at start-up and kept
// until the sound library closes.
#pragma once

#include "resources/sound.h"

constexpr int SND_GOLD = 0;
constexpr int SND_CUP = 1;
constexpr int SND_DIE = 2;
constexpr int SND_START = 3;
constexpr int SND_TELEPORT = 4;
constexpr int SND_JINGLE = 5;
constexpr int SND_CURSOR = 6;
constexpr int SND_LIFE = 7;
constexpr int SND_JUMP = 8;

// Slots past SND_JUMP stay empty.
constexpr int kSoundEffectSlots = 15;
extern Sample soundEffects[kSoundEffectSlots];

// A missing file leaves its slot silent, without a message.
void loadSoundEffects();
