// The list of stage sets in "DATA\", each with its title, author and size;
// choosing one loads it in place of the current set.
#include "screens/front_end.h"

#include "data/stage_set.h"
#include "data/stage_set_info.h"
#include "platform/file_finder.h"
#include "platform/font.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "resources/sound_effects.h"
#include "screens/dim_bitmap.h"
#include "screens/fades.h"
#include "screens/menu.h"
#include "screens/menu_backdrop.h"
#include "screens/stage_list.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// At most 14 rows show at once; drawMenu draws arrows when the list runs past that window.
constexpr int kMaxVisibleRows = 14;

std::vector<std::string> findStageSets()
{
    // Names come in the order the finder yields them, and the finder is closed before the list is
    // returned.
    std::vector<std::string> names;
    FileFinder finder;
    finder.initFileFinder("DATA\\*.STG");
    while (finder.findNextFile())
        names.emplace_back(finder.foundFileName());
    finder.closeFileFinder();
    return names;
}

void drawListScreen(BITMAP* picture)
{
    drawBackdrop(picture);
    gameFont.drawTextCentred("SELECT STAGE SET", 5, virtualScreen);
}

void pickFrom(const std::vector<std::string>& names)
{
    // A one-use menu: each row's text is the file name and its description comes from the file's
    // header; value stays 0 because the row index finds the full name.
    Menu menu;
    menu.allocateMenu(int(names.size()));
    for (int i = 0; i < menu.count; ++i) {
        const char* name = names[std::size_t(i)].c_str();
        menu.setMenuEntry(i, name, stageSetDescription(name), 0, 0, true);
    }
    menu.visibleRows = std::min(menu.count, kMaxVisibleRows);
    menu.descX = 16;
    menu.descY = 208;

    const int row = menu.runMenu(40, 40);
    // Any result below 0 keeps the current set loaded, with no sound and no fade.
    if (row < 0)
        return;
    // The full name, which the row's text may have had to cut.
    loadStageSet(names[std::size_t(row)].c_str());
    soundEffects[SND_LIFE].playSample();
    fadeOut();
}

} // namespace

const char* stageSetDescription(const char* fileName)
{
    StageSetInfo info;
    readStageSetInfo(fileName, info);
    const char* size = catIntCat("\n", info.stageCount, " levels");
    char head[kTextBufferSize];
    std::strncpy(head, cat3(info.title, "\nAuthor: ", info.author), sizeof head - 1);
    // strncpy zero-pads a short head, so this only cuts a longer one. With kTextBufferSize at 100
    // and size "\n12 levels" (10 characters), the head ends at index 89, and 89 + 10 = 99
    // characters remain.
    head[kTextBufferSize - 1 - std::strlen(size)] = '\0';
    return cat(head, size);
}

void stageSetPicker()
{
    logger.writeLog("--- Select StageSet ---");
    logger.indentMore();
    BITMAP* picture = loadDimmedPicture("BITMAP\\BG\\BG03.BMP");

    const std::vector<std::string> names = findStageSets();
    // Drawn once, before the menu, because runMenu takes its backdrop from a snapshot of
    // virtualScreen.
    drawListScreen(picture);
    // With no files, a message takes the place of the menu and no set is loaded.
    if (names.empty()) {
        gameFont.drawText("No stage sets found!", 40, 40, virtualScreen);
        waitForButton();
    } else {
        pickFrom(names);
    }

    if (picture)
        destroy_bitmap(picture);
    logger.indentLess();
}
