// Stage-set files ("DATA\*.STG"): the set's stage count, title and author,
// then its groups in play order, each a name, a map count and that many map
// file names. Numbers and strings only, no magic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pomrel {

// The game keeps a set in fixed tables of this size.
inline constexpr int32_t kMaxStages = 99;
inline constexpr int32_t kMaxGroups = 25;
// 99 map names and 25 group names of 79 bytes fit many times over; larger
// files are refused before they are read.
inline constexpr std::size_t kMaxStageSetFileBytes = std::size_t(1) << 20;
// Group names live in 40-byte fields, so at most 39 bytes of them survive.
inline constexpr std::size_t kGroupNameFieldSize = 40;

struct StageGroupRecord {
    std::string groupName;
    // Map files under "DATA\", in play order.
    std::vector<std::string> mapFiles;

    bool operator==(const StageGroupRecord&) const = default;
};

struct StageSetFile {
    // As stored. Writers store countStages(groups); readers must not trust it.
    int32_t stageCount = 0;
    std::string title;
    std::string author;
    std::vector<StageGroupRecord> groups;

    bool operator==(const StageSetFile&) const = default;
};

struct StageSetParse {
    bool ok = false;
    // Why the data was refused, for the log; empty when ok.
    std::string error;
    StageSetFile set;
};

// The first three items only, as the stage-set list shows them.
struct StageSetHeader {
    int32_t stageCount = 0;
    std::string title;
    std::string author;
};

// Reads a whole stage set. Strings come back as the game keeps them (79
// bytes at most, group names 39, nothing after a zero byte). A set that the
// game's tables cannot hold exactly is refused: a negative count, more than
// kMaxGroups groups or kMaxStages stages, a stored stage count that differs
// from the sum of the groups' map counts, or data that ends early. Bytes after
// the last group are ignored.
StageSetParse parseStageSet(std::span<const uint8_t> bytes);

// Never refuses: the groups are not looked at, the count is kept as stored,
// and items beyond the end of the data read as 0 and empty texts.
StageSetHeader parseStageSetHeader(std::span<const uint8_t> bytes);

std::vector<uint8_t> writeStageSet(const StageSetFile& set);

// The number of maps over all groups.
int32_t countStages(const std::vector<StageGroupRecord>& groups);

} // namespace pomrel
