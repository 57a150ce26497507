// A scratch folder that serves as the game's working directory, with the log
// enabled there and message boxes recorded instead of shown.
#pragma once

#include "platform/log.h"
#include "platform/message_box.h"
#include "support/file_bytes.h"
#include "support/game/game_state_test.h"
#include "support/log_lines.h"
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
        messageBoxOverride = [this](const char* title, const char* text) {
            boxes.push_back(std::string(title) + "|" + text);
            return int32_t(0);
        };
    }

    void TearDown() override
    {
        messageBoxOverride = nullptr;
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

    std::vector<std::string> boxes;
};
