#include "screens/demo_list.h"

#include "common/demo_file.h"
#include "common/paths.h"
#include "platform/file_finder.h"
#include "platform/fixed_text.h"
#include "platform/font.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/text_helpers.h"
#include "platform/video.h"
#include "play/demo_files.h"
#include "play/play_state.h"
#include "play/stage_start.h"
#include "resources/sound_effects.h"
#include "screens/dim_bitmap.h"
#include "screens/menu_backdrop.h"
#include "screens/play_loop.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kMaxVisibleRows = 14;

std::string demoPath(const std::string& fileName) { return "DEMOS\\" + fileName; }

std::string describe(const DemoInfo& info)
{
    std::string text = std::string("Map: ") + info.mapName + "\nClear time: ";
    text += info.outcome == pomrel::kDemoCleared ? info.timeText : "-";
    text += "\n";
    if (info.cupFound)
        text += "$A";
    return text;
}

struct ListPosition {
    int32_t selected = 0, row = 0, top = 0;
};

// Back to where the cursor was before the list was read again. The list may
// have become shorter, so the cursor stays on an entry and the window inside
// the list and around the cursor.
void restorePosition(Menu& menu, const ListPosition& saved)
{
    if (menu.count < 1)
        return;
    menu.selected = std::clamp(saved.selected, 0, menu.count - 1);
    int32_t top = std::clamp(saved.top, 0, menu.count - menu.visibleRows);
    top = std::clamp(top, menu.selected - menu.visibleRows + 1, menu.selected);
    menu.top = top;
    menu.row = menu.selected - top;
}

void drawListScreen(BITMAP* picture)
{
    if (!virtualScreen)
        return;
    drawBackdrop(picture);
    gameFont.drawTextCentred("SELECT DEMO", 5, virtualScreen);
    gameFont.drawText("Use keys F1-F4\nto toggle speed", 220, 208, virtualScreen);
}

// Deletion acts on DEL being down, not on a press: without this wait the
// next pass would delete the next demo at once.
void waitForDeleteReleased()
{
    while (currentInput.keys[KEY_DEL])
        pollInput();
}

void playBack(const std::string& fileName)
{
    currentPlay.trainingMode = true;
    currentPlay.inputMode = INPUT_PLAYBACK;
    logger.writeLog(cat("Loading DEMO: ", fileName.c_str()));
    storeText(playbackName, fileName);
    if (!loadDemo(demoPath(fileName).c_str())) {
        logger.writeLog("Unable to load DEMO!");
        return;
    }
    logger.writeLog("Finished loading!");
    // The map loader has shown its message when the stage cannot start.
    if (startStage(currentPlay))
        runGame();
}

} // namespace

std::vector<std::string> fillDemoList(Menu& menu)
{
    std::vector<std::string> files;
    FileFinder finder;
    finder.initFileFinder("DEMOS\\*.PDM");
    while (finder.findNextFile())
        files.emplace_back(finder.foundFileName());
    finder.closeFileFinder();

    menu.freeMenuEntries();
    if (files.empty())
        return files;
    menu.allocateMenu(int(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A demo that cannot be read shows empty values rather than another demo's.
        DemoInfo info;
        readDemoHeader(demoPath(files[i]).c_str(), info);
        menu.setMenuEntry(int(i), files[i].c_str(), describe(info).c_str(), 0, 0, true);
        menu.entries[i].plainText = true;
    }
    menu.visibleRows = std::min(menu.count, kMaxVisibleRows);
    return files;
}

int32_t selectDemo(BITMAP* picture, Menu& menu, const std::vector<std::string>& files)
{
    drawListScreen(picture);
    if (menu.count == 0) {
        gameFont.drawText("No demos found!", 40, 40, virtualScreen);
        waitForButton();
        return -1;
    }
    const int r = menu.runMenu(40, 40);
    if (r == kMenuBack)
        return -1;
    // DEL acts on the highlighted entry; the row shows the name, cut when it
    // is long, and the list of names holds it whole.
    const int32_t index = r == kMenuDelete ? menu.selected : r;
    if (index < 0 || std::size_t(index) >= files.size())
        return 0;
    const std::string& fileName = files[std::size_t(index)];
    if (r == kMenuDelete) {
        if (std::remove(pomrel::resolvePath(demoPath(fileName)).c_str()) != 0)
            return 0;
        soundEffects[SND_DIE].playSample();
        waitForDeleteReleased();
        if (menu.selected == menu.count - 1)
            menu.selected = menu.top = menu.row = 0;
        return 0;
    }
    playBack(fileName);
    return 0;
}

void demoList()
{
    logger.writeLog("--- Demo playback ---");
    logger.indentMore();
    Menu menu;
    menu.rowHeight = 12;
    BITMAP* picture = nullptr;
    // From the top at first: restoring a zero position changes nothing.
    ListPosition position;
    for (;;) {
        menu.freeMenuEntries();
        if (picture)
            destroy_bitmap(picture);
        picture = loadDimmedPicture("BITMAP\\BG\\BG05.BMP");

        const std::vector<std::string> files = fillDemoList(menu);
        menu.descX = 16;
        menu.descY = 208;
        menu.deletable = true;
        restorePosition(menu, position);

        const int32_t r = selectDemo(picture, menu, files);
        position = {menu.selected, menu.row, menu.top};
        if (r == -1)
            break;
    }
    if (picture)
        destroy_bitmap(picture);
    menu.freeMenuEntries();
    logger.indentLess();
}
