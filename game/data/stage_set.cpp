#include "data/stage_set.h"

#include "common/encoding.h"
#include "data/map.h"
#include "data/unlock_file.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"

#include <string>

char stageSetFileName[80];
char stageSetTitle[80];
char stageSetAuthor[80];
int32_t stageCount = 0;
int32_t groupCount = 0;
StageGroup stageGroups[pomrel::kMaxGroups];
char mapFiles[pomrel::kMaxStages][80];
char mapNames[pomrel::kMaxStages][80];

namespace {

bool refuseStageSet(const char* boxText)
{
    messageBox("ERROR", boxText);
    logger.writeLog("Error loading stage set!");
    logger.indentLess();
    return false;
}

// Only called with a set that the parser accepted, so every count fits the tables.
void fillTables(const pomrel::StageSetFile& set)
{
    stageCount = set.stageCount;
    storeText(stageSetTitle, set.title);
    storeText(stageSetAuthor, set.author);
    groupCount = int32_t(set.groups.size());
    int32_t stage = 0;
    for (int32_t g = 0; g < groupCount; ++g) {
        const pomrel::StageGroupRecord& group = set.groups[std::size_t(g)];
        storeText(stageGroups[g].groupName, group.groupName);
        stageGroups[g].firstIndex = stage;
        for (const std::string& mapFile : group.mapFiles) {
            storeText(mapFiles[stage], mapFile);
            // The header reader leaves its buffer alone when the map cannot
            // be read, so the stage keeps its file name as title.
            storeText(mapNames[stage], mapFile);
            readMapHeader(mapFiles[stage], mapNames[stage]);
            ++stage;
        }
    }
}

} // namespace

bool loadStageSet(const char* name)
{
    // The name as the tables keep it; the set file and its unlock file are
    // opened under this one spelling so that loads and saves agree.
    char keptName[sizeof stageSetFileName];
    storeText(keptName, name);
    logger.writeLog(cat("Loading StageSet: ", keptName));
    logger.indentMore();

    const auto bytes = readGameFile(cat("DATA\\", keptName), pomrel::kMaxStageSetFileBytes);
    if (!bytes)
        return refuseStageSet(cat3("Stage set ", keptName, " not found!"));
    const pomrel::StageSetParse parsed = pomrel::parseStageSet(*bytes);
    if (!parsed.ok) {
        logger.writeLog(cat("Stage set is damaged: ", parsed.error.c_str()));
        return refuseStageSet(cat3("Stage set ", keptName, " is damaged!"));
    }

    storeText(stageSetFileName, keptName);
    fillTables(parsed.set);
    loadUnlock(keptName);
    logger.indentLess();
    return true;
}
