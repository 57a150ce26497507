// Songs written as text and turned into Impulse Tracker modules.
//
//   title "Wandering off"
//   speed 6                 ticks per row
//   tempo 120               beats per minute at 4 rows a beat
//   volume 128              global volume (optional), mix 64 (optional)
//
//   sample lead wave square duty 0.25 attack 0.01 decay 0.2 sustain 0.5 loop volume 40
//   sample pluck wave saw decay 0.3 length 1.2 volume 48
//   sample kick tones volume 64        followed by tone lines (see tone_text.h)
//   tone sine 150-40 0.2 vol 1-0
//
//   channel melody lead pan 24 volume 64
//   drum k kick 64                     a key for step lines: sample, volume
//
//   pattern verse rows 64
//   melody: o5 l8 c d e g | a4 g4 ...  notes (below); lines add up
//   beat: steps k...h...s...h...       one character a row
//
//   order intro verse verse chorus
//
// Notes: a-g with # or + (sharp) or - (flat), then a length 1 2 4 8 16 32
// (16 rows a whole note), a dot for half as long again, or ":n" for n rows;
// "r" cuts the sound, "~" holds it on; "o5" sets the octave (o5 c is middle
// C), "<" and ">" step it; "l8" sets the length used when a note has none;
// "v48" the volume of the notes that follow; "@pluck" the sample; "|" is
// only for the eye. In step lines "." is nothing and "-" cuts.
#pragma once

#include "it_module.h"

namespace assets {

class SourceLines;

ItModule readSong(SourceLines& source);

} // namespace assets
