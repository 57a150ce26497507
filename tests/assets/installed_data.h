// Helpers for looking at the installed game folder from the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets_test {

// True when the game's name for a file (backslashes, any letter case)
// resolves to a regular file in the game folder.
bool gameFileExists(const std::string& name);
std::vector<uint8_t> readGameFile(const std::string& name);
// Bare names of the regular files in a folder of the game folder.
std::vector<std::string> filesIn(const std::string& folder);

// An 8-bit BMP as stored: its palette and its pixel indices, top row first.
struct StoredBitmap {
    bool eightBit = false;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> palette; // 256 x (b, g, r, 0)
    std::vector<uint8_t> pixels;
};
StoredBitmap readStoredBitmap(const std::string& name);

// The stage set files: the counts, the group names and the map files.
struct StageSet {
    int32_t stageCount = 0;
    std::string title;
    std::string author;
    std::vector<std::string> groupNames;
    std::vector<std::string> mapFiles;
    std::vector<size_t> mapGroups; // for each map file, its group's index
};
StageSet readStageSet(const std::string& name);
inline const std::vector<std::string> kStageSets = {"DEFAULT.STG", "pomreldata.dat"};

// Counts the message screens that a call shows on the headless platform.
int countMessageBoxes(const std::function<void()>& call, std::string* lastText = nullptr);

} // namespace assets_test
