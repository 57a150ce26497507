#include "common/encoding.h"
#include "common/map_format.h"
#include "common/paths.h"
#include "data/fixed_text.h"
#include "data/map.h"
#include "platform/log.h"
#include "screens/message_box.h"

#include <string>

char* readMapHeader(const char* fileName, char* destination)
{
    const std::string name = fileName;
    logger.writeLog(("Loading Mapheader: " + name).c_str());
    logger.indentMore();

    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("DATA\\" + name));
    const pomrel::MapHeaderParse header =
        bytes ? pomrel::parseMapHeader(*bytes, pomrel::MagicCheck::anyCase) : pomrel::MapHeaderParse{};
    if (header.status != pomrel::ParseStatus::ok) {
        const std::string text =
            bytes ? name + " is not a valid POMREL MAP FILE" : "Unable to load MAP FILE: " + name;
        messageBox("LOAD MAP ERROR", text.c_str());
        logger.writeLog("Unable to load map!");
        logger.indentLess();
        return destination;
    }
    // The caller's buffer holds 80 bytes, as the game's string buffer does.
    storeText(destination, 80, header.mapName);
    logger.indentLess();
    return destination;
}
