// A writer for Impulse Tracker modules (".it"), in sample mode: the
// patterns name samples directly, and every sample carries its own
// envelope baked into its sound.
#pragma once

#include "synth.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace assets {

inline constexpr int kItMaxChannels = 64;
inline constexpr uint8_t kItNoteCut = 254;
inline constexpr uint8_t kItNoteOff = 255;
inline constexpr uint8_t kItEmpty = 0xFF; // "nothing in this column" in the model below

struct ItCell {
    uint8_t note = kItEmpty; // 0..119 (60 = C-5), kItNoteCut, kItNoteOff
    uint8_t sample = 0;      // 1-based; 0 = none
    int volume = -1;         // 0..64; -1 = none
    uint8_t command = 0;     // 1 = A ... 26 = Z; 0 = none
    uint8_t commandValue = 0;
    bool empty() const { return note == kItEmpty && sample == 0 && volume < 0 && command == 0; }
};

struct ItPattern {
    int rows = 64;
    // cells[row][channel]
    std::vector<std::array<ItCell, kItMaxChannels>> cells;
    explicit ItPattern(int rowCount = 64) : rows(rowCount), cells(size_t(rowCount)) {}
};

struct ItSample {
    std::string name;
    SampleData data;
    int defaultVolume = 64; // 0..64
    int globalVolume = 64;  // 0..64
};

struct ItModule {
    std::string title;
    int initialSpeed = 6;
    int initialTempo = 125;
    int globalVolume = 128;         // 0..128
    int mixVolume = 48;             // 0..128
    std::vector<int> channelPan;    // 0..64 per used channel
    std::vector<int> channelVolume; // 0..64 per used channel
    std::vector<ItSample> samples;
    std::vector<ItPattern> patterns;
    std::vector<int> orders; // pattern indices in play order
};

std::vector<uint8_t> encodeIt(const ItModule& module);

} // namespace assets
