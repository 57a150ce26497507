/*
 * Reads only the head of a stage set file for the list screen, then copies the stored stage count,
 * title and author into the caller's info.
 */
#include "data/stage_set_info.h"

#include "common/encoding.h"
#include "common/stage_set_format.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"

bool readStageSetInfo(const char* name, StageSetInfo& info)
{
    const auto bytes = readGameFileHead(cat("DATA\\", name));
    if (!bytes) {
        messageBox("ERROR", cat3("Stage set ", name, " not found!"));
        logger.writeLog("Error loading stage set!");
        return false;
    }
    // The header parser is given only the head read above, and info changes only after the file
    // was found.
    const pomrel::StageSetHeader header = pomrel::parseStageSetHeader(*bytes);
    info.stageCount = header.stageCount;
    storeText(info.title, header.title);
    storeText(info.author, header.author);
    return true;
}
