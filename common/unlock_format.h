// The unlock file of a stage set: per stage three numbers (may be played in
// training, cup taken, all gold taken), then per group one (a game may start
// there). It holds no counts: the reader takes them from the loaded set.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

struct UnlockStage {
    int32_t unlocked = 0;
    int32_t cupFound = 0;
    int32_t allGold = 0;

    bool operator==(const UnlockStage&) const = default;
};

struct UnlockRecord {
    std::vector<UnlockStage> stages;
    std::vector<int32_t> groups;

    bool operator==(const UnlockRecord&) const = default;
};

// Reads the file over `tables`, which the caller sizes to the set's counts
// and fills with its defaults: numbers are taken in file order as stored, and
// every entry that a short file does not reach keeps the value it came in
// with. Numbers beyond the counts are ignored.
UnlockRecord parseUnlockFile(std::span<const uint8_t> bytes, UnlockRecord tables);
std::vector<uint8_t> writeUnlockFile(const UnlockRecord& tables);

} // namespace pomrel
