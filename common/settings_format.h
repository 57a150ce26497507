// The settings file ("SETTINGS.DAT"): six numbers, no header. The game writes
// and the launcher rewrites it, so both read the same field order from here.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

// The numbers as stored, 1 meaning on. Readers apply their own rule on top:
// the game takes only 1 as on, the launcher hands back what it read. The
// start values are those of a first run without the file.
struct SettingsRecord {
    int32_t playSound = 1;
    int32_t playMusic = 1;
    int32_t fullScreen = 0;
    int32_t showFps = 0;
    int32_t firstTime = 1;
    int32_t animateBall = 1;

    bool operator==(const SettingsRecord&) const = default;
};

// Numbers missing from a short file read as 0; bytes after the sixth are ignored.
SettingsRecord parseSettingsFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeSettingsFile(const SettingsRecord& settings);

} // namespace pomrel
