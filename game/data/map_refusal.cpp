/*
 * Reports a refused map file by message box and log, then closes the log indent that its caller
 * opened.
 */
#include "data/map_refusal.h"

#include "platform/log.h"
#include "platform/message_box.h"

void refuseMapFile(const std::string& name, bool found)
{
    const std::string text = found ? name + " is not a valid POMREL MAP FILE" : "Unable to load MAP FILE: " + name;
    messageBox("LOAD MAP ERROR", text.c_str());
    logger.writeLog("Unable to load map!");
    logger.indentLess();
}
