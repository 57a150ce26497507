// The written form of a tone, shared by the sound-effect recipes and the
// drum samples of songs:
//   tone <wave> <hz>[-<hz>] <seconds> [at <seconds>] [vol <v>[-<v>]]
//        [duty <fraction>] [vib <hz> <depth>]
#pragma once

#include "synth.h"

#include <string>
#include <vector>

namespace assets {

// `words` starts with "tone". Throws std::invalid_argument on a mistake.
Tone parseTone(const std::vector<std::string>& words);

} // namespace assets
