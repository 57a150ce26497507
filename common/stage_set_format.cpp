/*
 * Reads and writes stage-set files with ByteReader and ByteWriter. parseStageSet reads the header,
 * then each group in turn, checking every count against the game's table limits before any vector
 * is sized; a refusal comes back through refuse, with no partly read data. parseStageSetHeader
 * reads only the first three items and checks nothing. writeStageSet writes the same sequence,
 * taking the group and map counts from the vectors and the stage count as stored.
 */
#include "stage_set_format.h"

#include "encoding.h"

namespace pomrel {

namespace {

// A fresh result, so ok stays false and set stays empty, whatever had been read.
StageSetParse refuse(std::string error)
{
    StageSetParse result;
    result.error = std::move(error);
    return result;
}

} // namespace

StageSetParse parseStageSet(std::span<const uint8_t> bytes)
{
    ByteReader reader(bytes);
    StageSetParse result;
    StageSetFile& set = result.set;
    set.stageCount = reader.readInt();
    set.title = reader.readString();
    set.author = reader.readString();
    const int32_t groupCount = reader.readInt();
    // One check after all four header items covers them all, since a read past the data marks the
    // reader ended.
    if (reader.ended())
        return refuse("cut short before the groups");
    if (set.stageCount < 0 || set.stageCount > kMaxStages)
        return refuse("stage count " + std::to_string(set.stageCount) + " is outside 0.." + std::to_string(kMaxStages));
    if (groupCount < 0 || groupCount > kMaxGroups)
        return refuse("group count " + std::to_string(groupCount) + " is outside 0.." + std::to_string(kMaxGroups));

    set.groups.resize(std::size_t(groupCount));
    int32_t stagesSoFar = 0;
    for (int32_t g = 0; g < groupCount; ++g) {
        StageGroupRecord& group = set.groups[std::size_t(g)];
        group.groupName = reader.readString(kGroupNameFieldSize);
        const int32_t mapCount = reader.readInt();
        if (reader.ended())
            return refuse("group " + std::to_string(g) + " is cut short");
        // Checked before anything is read or kept, so a hostile count costs nothing.
        if (mapCount < 0 || mapCount > kMaxStages - stagesSoFar)
            return refuse("group " + std::to_string(g) + " map count " + std::to_string(mapCount) +
                          " does not fit the " + std::to_string(kMaxStages) + " stages");
        group.mapFiles.resize(std::size_t(mapCount));
        for (std::string& mapFile : group.mapFiles)
            mapFile = reader.readString();
        if (reader.ended())
            return refuse("the maps of group " + std::to_string(g) + " are cut short");
        // The check above keeps stagesSoFar within 0..kMaxStages: with 90 maps already counted, a
        // group of 10 is refused.
        stagesSoFar += mapCount;
    }
    // The stored count is compared only once all groups are read: a count of 5 with groups of 2
    // and 2 maps is refused.
    if (stagesSoFar != set.stageCount)
        return refuse("stage count " + std::to_string(set.stageCount) + " differs from the " +
                      std::to_string(stagesSoFar) + " maps of the groups");
    result.ok = true;
    return result;
}

StageSetHeader parseStageSetHeader(std::span<const uint8_t> bytes)
{
    ByteReader reader(bytes);
    StageSetHeader header;
    header.stageCount = reader.readInt();
    header.title = reader.readString();
    header.author = reader.readString();
    return header;
}

std::vector<uint8_t> writeStageSet(const StageSetFile& set)
{
    ByteWriter writer;
    writer.writeInt(set.stageCount);
    writer.writeString(set.title);
    writer.writeString(set.author);
    // The stage count is written as given, so a set whose stageCount is not countStages(groups)
    // writes a file that parseStageSet refuses.
    writer.writeInt(int32_t(set.groups.size()));
    for (const StageGroupRecord& group : set.groups) {
        writer.writeString(group.groupName);
        writer.writeInt(int32_t(group.mapFiles.size()));
        for (const std::string& mapFile : group.mapFiles)
            writer.writeString(mapFile);
    }
    return std::move(writer.bytes());
}

int32_t countStages(const std::vector<StageGroupRecord>& groups)
{
    int32_t count = 0;
    for (const StageGroupRecord& group : groups)
        count += int32_t(group.mapFiles.size());
    return count;
}

} // namespace pomrel
