/*
 * Builds the scratch game folder for map tests and writes fixture files into it. SetUp resets all
 * game state through GameStateTest, makes the folders, opens the log, records every message shown,
 * and creates blank bitmaps for the pick-up and enemy sheets. The write helpers put encoded maps,
 * tilesets and BMP pictures under DATA or given paths, and a failed write fails the test. TearDown
 * frees the map and then hands over to ScratchFolder.
 */
#include "support/game/map_fixture.h"

#include "common/encoding.h"
#include "common/paths.h"
#include "data/map.h"
#include "platform/log.h"
#include "resources/game_graphics.h"
#include "resources/sound.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

void MapTest::SetUp()
{
    GameStateTest::SetUp();
    fs::create_directories("DATA");
    fs::create_directories("BITMAP/BG");

    logger.openLog("pomrel.log");
    logger.setLogEnabled(true);
    logger.setIndent(0);
    // Every message the headless platform reports is stored as a title/text pair in `boxes`.
    headless.onMessage = [this](const ShownMessage& m) { boxes.emplace_back(m.title, m.text); };
    gold2Bitmap = create_bitmap(32, 16);
    cup2Bitmap = create_bitmap(22, 16);
    enemy1Bitmap = create_bitmap(16, 16);
    enemy2Bitmap = create_bitmap(16, 16);
    enemy3Bitmap = create_bitmap(16, 16);
}

void MapTest::TearDown()
{
    freeMap();
    soundAvailable = false;
    logger.setLogEnabled(false);
    // This calls ScratchFolder directly, because GameStateTest adds nothing to tear-down.
    ScratchFolder::TearDown();
}

void MapTest::writeData(const std::string& name, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(pomrel::writeFileBytes(pomrel::resolvePath("DATA\\" + name), bytes));
}

void MapTest::writeMap(const std::string& name, const pomrel::MapFile& map)
{
    writeData(name, pomrel::writeMapFile(map));
}

void MapTest::writeTileset(const std::string& name, const pomrel::TilesetFile& tileset)
{
    writeData(name, pomrel::writeTilesetFile(tileset));
}

void MapTest::writePicture(const std::string& path, int w, int h, int color)
{
    BITMAP* b = create_bitmap(w, h);
    clear_to_color(b, color);
    // save_bmp returns 0 on success; with a null palette it uses the current one.
    ASSERT_EQ(save_bmp(pomrel::resolvePath(path).c_str(), b, nullptr), 0);
    destroy_bitmap(b);
}

pomrel::MapFile MapTest::basicMap() const
{
    pomrel::MapFile m;
    m.mapName = "Basic";
    m.songName = "CAVE.IT";
    m.tilesetName = "T.TSET";
    m.backgroundName = "BG.BMP";
    m.width = 40;
    m.height = 15;
    m.startX = 32;
    m.startY = 48;
    return m;
}

pomrel::TilesetFile MapTest::basicTileset() const { return pomrel::TilesetFile{{{"BITMAP\\TILE.BMP", "", 16, 16}}}; }
