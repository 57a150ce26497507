#include "data/stage_set_info.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "common/stage_set_format.h"
#include "data/fixed_field.h"
#include "platform/log.h"
#include "screens/message_box.h"

#include <string>

bool readStageSetInfo(const char* name, StageSetInfo& info)
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath(std::string("DATA\\") + name));
    if (!bytes) {
        messageBox("ERROR", (std::string("Stage set ") + name + " not found!").c_str());
        logger.writeLog("Error loading stage set!");
        return false;
    }
    const pomrel::StageSetHeader header = pomrel::parseStageSetHeader(*bytes);
    info.stageCount = header.stageCount;
    copyToField(info.title, header.title);
    copyToField(info.author, header.author);
    return true;
}
