// Runs a test inside a fresh empty folder that serves as the game's working
// directory, with the log enabled there and message boxes recorded instead
// of shown.
#pragma once

#include "platform/log.h"
#include "screens/message_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        // mkdtemp replaces the XXXXXX inside the array itself, so pattern must be writable;
        // afterwards it holds the new folder's name.
        char pattern[] = "/tmp/pomrel-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        // The log is opened after the change of directory, so pomrel.log is created inside the new
        // folder, where logLines reads it.
        logger.openLog("pomrel.log");
        logger.setLogEnabled(true);
        logger.setIndent(0);
        // Each box is stored as "title|text", and 0 is returned as the box's result.
        messageBoxOverride = [this](const char* title, const char* text) {
            boxes.push_back(std::string(title) + "|" + text);
            return int32_t(0);
        };
    }

    void TearDown() override
    {
        // The override captures this, so it is cleared before the fixture goes away. The old
        // working directory comes back before the folder is removed.
        messageBoxOverride = nullptr;
        logger.setLogEnabled(false);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    // Lines of the log without their line ends.
    std::vector<std::string> logLines() const
    {
        std::ifstream in("pomrel.log", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Drops a trailing carriage return, so lines compare the same whether the log ends
            // them with CRLF or LF.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static std::vector<uint8_t> fileBytes(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        // Reads the whole file as bytes; a missing file gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void writeFile(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // The names in the folder other than the log.
    std::vector<std::string> folderNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().filename() != "pomrel.log")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    std::vector<std::string> boxes;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
