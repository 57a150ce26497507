#include "data/unlock_file.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "data/stage_set.h"
#include "platform/log.h"
#include "platform/text_helpers.h"
#include "screens/message_box.h"

#include <algorithm>
#include <iterator>
#include <string>

int32_t stageUnlocked[kUnlockEntries];
int32_t stageCupFound[kUnlockEntries];
int32_t stageAllGold[kUnlockEntries];
int32_t groupUnlocked[kUnlockEntries];

namespace {

std::string unlockPath(const char* stageSetName) { return pomrel::resolvePath(cat("DATA\\UNLOCK\\", stageSetName)); }

// The set's counts as the tables can hold them.
int32_t storedStages() { return std::clamp(stageCount, 0, pomrel::kMaxStages); }
int32_t storedGroups() { return std::clamp(groupCount, 0, pomrel::kMaxGroups); }

void setDefaults()
{
    std::fill(std::begin(stageUnlocked), std::end(stageUnlocked), 0);
    std::fill(std::begin(stageCupFound), std::end(stageCupFound), 0);
    std::fill(std::begin(stageAllGold), std::end(stageAllGold), 0);
    std::fill(std::begin(groupUnlocked), std::end(groupUnlocked), 0);
    stageUnlocked[0] = 1;
    groupUnlocked[0] = 1;
}

// Stores the next number unless the file has run out.
bool readEntry(pomrel::ByteReader& reader, int32_t& entry)
{
    const int32_t value = reader.readInt();
    if (reader.ended())
        return false;
    entry = value;
    return true;
}

void readRecords(pomrel::ByteReader& reader)
{
    for (int32_t i = 0; i < storedStages(); ++i) {
        if (!readEntry(reader, stageUnlocked[i]) || !readEntry(reader, stageCupFound[i]) ||
            !readEntry(reader, stageAllGold[i]))
            return;
    }
    for (int32_t j = 0; j < storedGroups(); ++j) {
        if (!readEntry(reader, groupUnlocked[j]))
            return;
    }
}

} // namespace

bool loadUnlock(const char* stageSetName)
{
    logger.writeLog(cat("Loading unlockFile for ", stageSetName));
    setDefaults();
    if (const auto bytes = pomrel::readFileBytes(unlockPath(stageSetName))) {
        pomrel::ByteReader reader(*bytes);
        readRecords(reader);
    }
    return true;
}

void saveUnlock(const char* stageSetName)
{
    pomrel::ByteWriter writer;
    for (int32_t i = 0; i < storedStages(); ++i) {
        writer.writeInt(stageUnlocked[i]);
        writer.writeInt(stageCupFound[i]);
        writer.writeInt(stageAllGold[i]);
    }
    for (int32_t j = 0; j < storedGroups(); ++j)
        writer.writeInt(groupUnlocked[j]);
    if (!pomrel::writeFileBytes(unlockPath(stageSetName), writer.bytes())) {
        logger.writeLog("Unable to save UNLOCK DATA");
        messageBox("Error", "Unable to save UNLOCK DATA");
    }
}
