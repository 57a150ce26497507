/*
 * Reads and writes demo files field by field in one fixed order. writeDemoFile's order matches
 * parseDemoFile's.
 */
#include "common/demo_file.h"

#include <algorithm>

namespace pomrel {

DemoParse parseDemoFile(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    DemoParse result;
    DemoFile& demo = result.demo;
    demo.version = in.readInt();
    demo.mapFile = in.readString(kDemoMapFileField);
    demo.outcome = in.readInt();
    demo.mapName = in.readString(kDemoMapNameField);
    demo.timeText = in.readString(kDemoTimeTextField);
    demo.cups = in.readInt();
    const std::string record = in.readRaw(kDemoSteps);
    // A short file copies fewer bytes, which leaves the rest of the record at zero.
    std::copy(record.begin(), record.end(), demo.inputRecord.begin());
    // One ended check covers every read above, because the flag stays set once any read has run
    // out.
    if (!in.ended())
        result.status = ParseStatus::ok;
    return result;
}

std::vector<uint8_t> writeDemoFile(const DemoFile& demo)
{
    ByteWriter out;
    out.writeInt(demo.version);
    out.writeString(demo.mapFile);
    out.writeInt(demo.outcome);
    out.writeString(demo.mapName);
    out.writeString(demo.timeText);
    out.writeInt(demo.cups);
    out.bytes().insert(out.bytes().end(), demo.inputRecord.begin(), demo.inputRecord.end());
    return std::move(out.bytes());
}

} // namespace pomrel
