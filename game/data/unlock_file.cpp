/*
 * Holds the four unlock tables and moves the loaded set's share of them to and from its unlock
 * file. Loading resets every entry to the defaults, then builds a record of the set's size from
 * the tables. The parser fills that record from the file, and the result is copied back. Saving
 * builds the same record and writes it. Both sizes come from stageCount and groupCount, so the
 * set's tables must be filled before loadUnlock runs, as loadStageSet does.
 */
#include "data/unlock_file.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "common/unlock_format.h"
#include "data/stage_set.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"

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
// As with stages, a negative group count gives no groups and a larger one stops at the format's
// maximum.
int32_t storedGroups() { return std::clamp(groupCount, 0, pomrel::kMaxGroups); }

void setDefaults()
{
    std::fill(std::begin(stageUnlocked), std::end(stageUnlocked), 0);
    std::fill(std::begin(stageCupFound), std::end(stageCupFound), 0);
    std::fill(std::begin(stageAllGold), std::end(stageAllGold), 0);
    std::fill(std::begin(groupUnlocked), std::end(groupUnlocked), 0);
    // Stage 0 and group 0 open by default, so a set without a file can still be trained and
    // started.
    stageUnlocked[0] = 1;
    groupUnlocked[0] = 1;
}

// The loaded set's share of the tables, as the file holds it.
pomrel::UnlockRecord tablesForTheSet()
{
    pomrel::UnlockRecord tables;
    // The record carries the current table values, so at load time it starts as the fresh
    // defaults.
    tables.stages.resize(std::size_t(storedStages()));
    for (std::size_t i = 0; i < tables.stages.size(); ++i)
        tables.stages[i] = {stageUnlocked[i], stageCupFound[i], stageAllGold[i]};
    tables.groups.assign(groupUnlocked, groupUnlocked + storedGroups());
    return tables;
}

void keepTables(const pomrel::UnlockRecord& tables)
{
    // Only as many entries as the record holds are copied; later entries keep the defaults set
    // before.
    for (std::size_t i = 0; i < tables.stages.size(); ++i) {
        stageUnlocked[i] = tables.stages[i].unlocked;
        stageCupFound[i] = tables.stages[i].cupFound;
        stageAllGold[i] = tables.stages[i].allGold;
    }
    std::copy(tables.groups.begin(), tables.groups.end(), groupUnlocked);
}

} // namespace

bool loadUnlock(const char* stageSetName)
{
    logger.writeLog(cat("Loading unlockFile for ", stageSetName));
    setDefaults();
    if (const auto bytes = pomrel::readFileBytes(unlockPath(stageSetName)))
        keepTables(pomrel::parseUnlockFile(*bytes, tablesForTheSet()));
    return true;
}

void saveUnlock(const char* stageSetName)
{
    if (!pomrel::writeFileBytes(unlockPath(stageSetName), pomrel::writeUnlockFile(tablesForTheSet()))) {
        logger.writeLog("Unable to save UNLOCK DATA");
        messageBox("Error", "Unable to save UNLOCK DATA");
    }
}
