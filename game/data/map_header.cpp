#include "common/encoding.h"
#include "common/map_format.h"
#include "data/map.h"
#include "data/map_refusal.h"
#include "platform/fixed_text.h"
#include "platform/game_files.h"
#include "platform/log.h"

#include <string>

char* readMapHeader(const char* fileName, char* destination)
{
    const std::string name = fileName;
    logger.writeLog(("Loading Mapheader: " + name).c_str());
    logger.indentMore();

    // Only the front of the file: a stage set opens every one of its maps.
    const auto bytes = readGameFileHead("DATA\\" + name);
    const pomrel::MapHeaderParse header =
        bytes ? pomrel::parseMapHeader(*bytes, pomrel::MagicCheck::anyCase) : pomrel::MapHeaderParse{};
    if (header.status != pomrel::ParseStatus::ok) {
        refuseMapFile(name, bytes.has_value());
        return destination;
    }
    // The caller's buffer holds 80 bytes, as the game's string buffer does.
    storeText(destination, 80, header.mapName);
    logger.indentLess();
    return destination;
}
