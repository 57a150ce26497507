#include "play/demo_files.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/paths.h"
#include "data/map.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"
#include "play/play_state.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

char playbackName[80] = {};

void DemoInfo::initDemoInfo()
{
    mapName[0] = timeText[0] = '\0';
    cupFound = false;
    outcome = 0;
}

namespace {

// A demo the game writes is about 9 KB; its texts may be stored longer than
// the game keeps, but not this long.
constexpr std::size_t kMaxDemoFileBytes = std::size_t(64) << 10;

std::optional<pomrel::DemoFile> readDemo(const char* path)
{
    const auto bytes = readGameFile(path, kMaxDemoFileBytes);
    if (!bytes)
        return std::nullopt;
    return pomrel::parseDemoFile(*bytes).demo;
}

// The fields before the steering record, for the demo list: the record is
// not read.
std::optional<pomrel::DemoFile> readDemoFront(const char* path)
{
    const auto bytes = readGameFileHead(path);
    if (!bytes)
        return std::nullopt;
    return pomrel::parseDemoFile(*bytes).demo;
}

// The text of a fixed field, up to its terminator or its end.
template <std::size_t N>
std::string fieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

bool readDemoHeader(const char* path, DemoInfo& info)
{
    const auto demo = readDemoFront(path);
    if (!demo)
        return false;
    info.outcome = demo->outcome;
    storeText(info.mapName, demo->mapName);
    storeText(info.timeText, demo->timeText);
    info.cupFound = demo->cups == 1;
    return true;
}

bool loadDemo(const char* path)
{
    const auto demo = readDemo(path);
    if (!demo) {
        messageBox("Error", cat("Unable to open ", path));
        return false;
    }
    storeText(currentMapFile, demo->mapFile);
    storeText(currentMap.mapName, demo->mapName);
    storeText(currentMap.timeText, demo->timeText);
    // The cup counter is not restored: the play loop resets the counters when the run starts.
    std::copy(demo->inputRecord.begin(), demo->inputRecord.end(), currentPlay.inputRecord.begin());
    return true;
}

bool writeDemo(const char* path, int32_t outcome)
{
    pomrel::DemoFile demo;
    demo.mapFile = fieldText(currentMapFile);
    demo.outcome = outcome;
    demo.mapName = fieldText(currentMap.mapName);
    demo.timeText = fieldText(currentMap.timeText);
    demo.cups = currentPlay.progress.cups;
    std::copy(currentPlay.inputRecord.begin(), currentPlay.inputRecord.end(), demo.inputRecord.begin());
    return pomrel::writeFileBytes(pomrel::resolvePath(path), pomrel::writeDemoFile(demo));
}
