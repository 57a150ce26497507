// A fresh game folder (the working directory while a test runs) with "DATA"
// and "DATA/UNLOCK", the log enabled and message boxes recorded instead of
// shown.
#pragma once

#include "common/encoding.h"
#include "common/stage_set_format.h"
#include "platform/log.h"
#include "screens/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class StageFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        char pattern[] = "/tmp/pomrel-stages-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
        std::filesystem::create_directories("DATA/UNLOCK");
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
        logger.setIndent(0);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

    static void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    static std::vector<uint8_t> readBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void writeStageSet(const std::string& name, const pomrel::StageSetFile& set)
    {
        writeBytes("DATA/" + name, pomrel::writeStageSet(set));
    }

    // A set whose count agrees with its groups.
    static pomrel::StageSetFile makeSet(std::string title, std::string author,
                                        std::vector<pomrel::StageGroupRecord> groups)
    {
        pomrel::StageSetFile set;
        set.title = std::move(title);
        set.author = std::move(author);
        set.groups = std::move(groups);
        set.stageCount = pomrel::countStages(set.groups);
        return set;
    }

    // Only the magic and the title: the rest of a map is not read for its header.
    static void writeMapHeader(const std::string& name, const std::string& title)
    {
        pomrel::ByteWriter w;
        w.writeRaw("PML1");
        w.writeString(title);
        writeBytes("DATA/" + name, w.bytes());
    }

    static void writeUnlock(const std::string& name, const std::vector<int32_t>& values)
    {
        pomrel::ByteWriter w;
        for (int32_t v : values)
            w.writeInt(v);
        writeBytes("DATA/UNLOCK/" + name, w.bytes());
    }

    // Lines of the log without their line ends; the log is emptied so that the
    // next call sees only what came after.
    std::vector<std::string> takeLog()
    {
        std::vector<std::string> lines;
        {
            std::ifstream in("pomrel.log", std::ios::binary);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                lines.push_back(line);
            }
        }
        std::filesystem::remove("pomrel.log");
        return lines;
    }

    std::vector<std::string> takeBoxes() { return std::exchange(boxes, {}); }

    std::vector<std::string> boxes;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
