// The demo file: one training attempt at one stage, kept as the steering of
// every logic step. Nothing else of the attempt is stored, so playing it back
// needs only the stage and these bytes.
#pragma once

#include "common/stored_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pomrel {

// 150 seconds and one step: the longest stage clock.
inline constexpr std::size_t kDemoSteps = 9001;
inline constexpr int32_t kDemoVersion = 1;

// The fields the game copies the texts into; longer stored texts are cut to
// one less than these.
inline constexpr std::size_t kDemoMapFileField = 80;
inline constexpr std::size_t kDemoMapNameField = 40;
inline constexpr std::size_t kDemoTimeTextField = 20;

// How the attempt ended.
inline constexpr int32_t kDemoCleared = 0;
inline constexpr int32_t kDemoLost = 1;

struct DemoFile {
    // Written as 1; readers take whatever is there.
    int32_t version = kDemoVersion;
    // The stage's map under "DATA\".
    std::string mapFile;
    int32_t outcome = kDemoCleared;
    std::string mapName;
    // Meaningful only for a cleared attempt.
    std::string timeText;
    // The game's cup counter when the demo was saved.
    int32_t cups = 0;
    // 0 no steering, 1 left, 2 right; the steps after the attempt's end carry no meaning.
    std::array<uint8_t, kDemoSteps> inputRecord{};

    bool operator==(const DemoFile&) const = default;
};

struct DemoParse {
    // ok, or damaged when the file is cut short.
    ParseStatus status = ParseStatus::damaged;
    // Always defined: what a short file lacks reads as empty texts, zeros and
    // no steering, and texts are cut to their fields.
    DemoFile demo;
};

DemoParse parseDemoFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeDemoFile(const DemoFile& demo);

} // namespace pomrel
