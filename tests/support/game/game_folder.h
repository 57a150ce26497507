// A scratch folder that serves as the game's working directory, with the log
// enabled there, on the headless platform, with the message screens it shows
// recorded.
#pragma once

#include "platform/log.h"
#include "support/file_bytes.h"
#include "support/game/game_state_test.h"
#include "support/log_lines.h"
#include "support/platform/headless_platform.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <string>
#include <vector>

class GameFolder : public GameStateTest<ScratchFolder> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        logger.openLog("pomrel.log");
        logger.setLogEnabled(true);
        logger.setIndent(0);
        headless.onMessage = [this](const ShownMessage& m) { boxes.push_back(m.title + "|" + m.text); };
    }

    void TearDown() override
    {
        logger.setLogEnabled(false);
        ScratchFolder::TearDown();
    }

    // Lines of the log without their line ends.
    static std::vector<std::string> logLines() { return readLogLines(); }

    // The names in the folder other than the log.
    static std::vector<std::string> folderNames()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path())) {
            if (entry.path().filename() != "pomrel.log")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    HeadlessPlatform headless;
    // "title|text" of every message screen shown.
    std::vector<std::string> boxes;
};
