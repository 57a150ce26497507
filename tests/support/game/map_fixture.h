// A scratch game folder for one test: DATA and BITMAP\BG, the log, a record
// of message boxes, and small stand-ins for the game's pick-up and enemy
// sheets. Tear-down frees the map as shutdown does.
#pragma once

#include "common/map_format.h"
#include "common/tileset_format.h"
#include "platform/log.h"
#include "support/game/game_state_test.h"
#include "support/log_lines.h"
#include "support/platform/headless_platform.h"
#include "support/scratch_folder.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class MapTest : public GameStateTest<ScratchFolder> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes "DATA\" + name.
    void writeMap(const std::string& name, const pomrel::MapFile& map);
    void writeTileset(const std::string& name, const pomrel::TilesetFile& tileset);
    void writeData(const std::string& name, const std::vector<uint8_t>& bytes);
    // A w x h picture filled with one colour, saved as a BMP file.
    void writePicture(const std::string& path, int w, int h, int color);

    // A 40 x 15 map on a tileset "T.TSET" of one 16 x 16 entry.
    pomrel::MapFile basicMap() const;
    pomrel::TilesetFile basicTileset() const;

    static std::vector<std::string> logLines() { return readLogLines(); }

    HeadlessPlatform headless;
    // The title and text of every message screen shown.
    std::vector<std::pair<std::string, std::string>> boxes;
};

inline pomrel::TileRecord tileAt(int32_t x, int32_t y, int32_t bonus = 0, int32_t obstruction = 1)
{
    pomrel::TileRecord t;
    t.x = x;
    t.y = y;
    t.bonus = bonus;
    t.obstruction = obstruction;
    return t;
}
