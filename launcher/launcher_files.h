// The two small files the launcher keeps in its folder: its own list choices
// ("loader.dat") and the game's settings, which it shares with the game.
// Both are numbers in the game's binary encoding.
#pragma once

#include "platform_error.h"

#include "common/settings_format.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace launcher {

inline constexpr const char* kLoaderFileName = "loader.dat";
// The game's spelling. Names are looked up without regard to case, so an
// existing "settings.dat" is the same file; a new one is made with this name.
inline constexpr const char* kSettingsFileName = "SETTINGS.DAT";

// List positions of the dialog, always 0 or 1.
struct LoaderChoices {
    int16_t resolution = 0;
    int16_t colorDepth = 0;
    int16_t renderingMethod = 0;
};

// The game's six flags. The five the launcher does not show are kept exactly
// as stored, so that Launch hands them back to the game unchanged whatever
// they hold; fullScreen is the dialog's tick, 0 or 1.
using GameSettings = pomrel::SettingsRecord;

// Numbers missing from a short file read as 0, as they do for the game. A
// list position other than 0 or 1 reads as 0, and full screen is on only for
// a stored 1 (the game's own rule), so the dialog can always show what it read.
LoaderChoices decodeLoaderFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeLoaderFile(const LoaderChoices& choices);
GameSettings decodeSettingsFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeSettingsFile(const GameSettings& settings);

// Whole-file access by bare name in the current directory, matched without
// regard to case. Reading gives nothing when the file is missing; writing
// replaces the whole file and gives the system's error when it fails.
std::optional<std::vector<uint8_t>> readLauncherFile(const char* name);
std::optional<PlatformError> writeLauncherFile(const char* name, std::span<const uint8_t> bytes);

} // namespace launcher
