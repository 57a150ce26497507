/*
 * Reads and writes the unlock tables as a flat run of integers, three per stage and then one per
 * group, in the same order both ways. Parsing fills a copy that the caller has already sized and
 * stops at the first number the reader cannot supply.
 */
#include "common/unlock_format.h"

#include "common/encoding.h"

namespace pomrel {

namespace {

// Stores the next number unless the file has run out.
bool readEntry(ByteReader& in, int32_t& entry)
{
    const int32_t value = in.readInt();
    if (in.ended())
        return false;
    entry = value;
    return true;
}

} // namespace

UnlockRecord parseUnlockFile(std::span<const uint8_t> bytes, UnlockRecord tables)
{
    ByteReader in(bytes);
    for (UnlockStage& stage : tables.stages) {
        // A stage that is cut short keeps the numbers already read and keeps its incoming values
        // for the rest.
        if (!readEntry(in, stage.unlocked) || !readEntry(in, stage.cupFound) || !readEntry(in, stage.allGold))
            return tables;
    }
    for (int32_t& group : tables.groups) {
        if (!readEntry(in, group))
            return tables;
    }
    return tables;
}

std::vector<uint8_t> writeUnlockFile(const UnlockRecord& tables)
{
    ByteWriter out;
    for (const UnlockStage& stage : tables.stages) {
        out.writeInt(stage.unlocked);
        out.writeInt(stage.cupFound);
        out.writeInt(stage.allGold);
    }
    for (int32_t group : tables.groups)
        out.writeInt(group);
    return std::move(out.bytes());
}

} // namespace pomrel
