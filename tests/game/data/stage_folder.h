// The game's working directory for stage-set tests: the shared game folder
// with "DATA" and "DATA/UNLOCK", and builders of stage sets, maps and unlock
// files.
#pragma once

#include "common/encoding.h"
#include "common/map_format.h"
#include "common/stage_set_format.h"
#include "support/game/game_folder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class StageFolder : public GameFolder {
protected:
    void SetUp() override
    {
        GameFolder::SetUp();
        std::filesystem::create_directories("DATA/UNLOCK");
    }

    void TearDown() override
    {
        logger.setIndent(0);
        GameFolder::TearDown();
    }

    static void writeStageSet(const std::string& name, const pomrel::StageSetFile& set)
    {
        writeFile("DATA/" + name, pomrel::writeStageSet(set));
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

    static void writeMap(const std::string& name, const std::string& title)
    {
        pomrel::MapFile map;
        map.mapName = title;
        writeFile("DATA/" + name, pomrel::writeMapFile(map));
    }

    static void writeUnlock(const std::string& name, const std::vector<int32_t>& values)
    {
        pomrel::ByteWriter w;
        for (int32_t v : values)
            w.writeInt(v);
        writeFile("DATA/UNLOCK/" + name, w.bytes());
    }

    // The log so far; it is emptied so that the next call sees only what came after.
    static std::vector<std::string> takeLog()
    {
        std::vector<std::string> lines = logLines();
        std::filesystem::remove("pomrel.log");
        return lines;
    }

    std::vector<std::string> takeBoxes() { return std::exchange(boxes, {}); }
};
