// Writes a few well-formed files of each format as starting inputs for the
// fuzz targets, made by the writers so that they follow the formats as they
// are. Each target's seeds go into the folder of its name under SEED_DIR.
#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/font_format.h"
#include "common/loader_format.h"
#include "common/map_format.h"
#include "common/settings_format.h"
#include "common/statistics_format.h"
#include "common/tileset_format.h"
#include "common/unlock_format.h"
#include "tests/support/bmp_bytes.h"

#include <cstdio>
#include <filesystem>
#include <string>

using namespace pomrel;

namespace {

std::string seedDir;
bool ok = true;

void seed(const std::string& target, const std::string& name, std::span<const uint8_t> bytes)
{
    const std::string dir = seedDir + "/" + target;
    std::filesystem::create_directories(dir);
    ok = writeFileBytes(dir + "/" + name, bytes) && ok;
}

void seed(const std::string& target, const std::string& name, std::string_view text)
{
    seed(target, name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void seedMaps()
{
    MapFile empty;
    empty.mapName = "Empty";
    MapFile full;
    full.mapName = "Seed";
    full.songName = "TROPICAL.IT";
    full.tilesetName = "SEED.TSET";
    full.backgroundName = "BG06.BMP";
    full.width = 40;
    full.startX = 32;
    full.startY = 160;
    full.timerChoice = 2;
    full.tiles = {{2, 5, TILE_PLAIN, 0, 0, 0, 0, 1, BONUS_GOLD},
                  {3, 5, TILE_SPRING, 8, 0, 0, 1, 1, BONUS_NONE},
                  {4, 5, TILE_TELEPORT, 320, 48, 0, 1, 1, BONUS_CUP}};
    full.bonusCount = countBonuses(full.tiles);
    full.enemies = {EnemyRecord{}, {10, 12, 80, 6, 0, 0, 1, ENEMY_EVIL, 200, -1, 2800}};
    for (const char* target : {"map_format", "editor_map", "game_map"}) {
        seed(target, "empty.map", writeMapFile(empty));
        seed(target, "full.map", writeMapFile(full));
    }
}

void seedTilesets()
{
    TilesetFile tileset{
        {{"BITMAP\\TILES\\grass.bmp", "", 16, 16}, {"BITMAP\\TILES\\spring.bmp", "DATA\\SPRING.ANM", 16, 16}}};
    seed("tileset_format", "two.tset", writeTilesetFile(tileset));
    seed("tileset_format", "none.tset", writeTilesetFile({}));
}

void seedDemos()
{
    DemoFile demo;
    demo.mapFile = "STAGE01.MAP";
    demo.mapName = "Seed";
    demo.timeText = "01:15:50 (100%)";
    demo.cups = 1;
    for (std::size_t i = 0; i < kDemoSteps; ++i)
        demo.inputRecord[i] = uint8_t(i / 60 % 3);
    seed("demo_file", "seed.pdm", writeDemoFile(demo));
}

void seedSmallFiles()
{
    seed("settings_format", "defaults.dat", writeSettingsFile({}));
    seed("loader_format", "lp8.dat", writeLoaderFile({1, 1, 1}));
    StatisticsRecord stats;
    stats.gamesStarted = 12;
    stats.ballsLost = 40;
    stats.deaths[0] = 20;
    stats.deaths[1] = 5;
    stats.deaths[2] = 15;
    stats.playMinutes = 99998;
    stats.playSeconds = 59;
    seed("statistics_format", "stats.dat", writeStatisticsFile(stats));
    // The unlock target takes the stage and group counts from its first two bytes.
    std::vector<uint8_t> unlock{3, 2};
    const auto tables = writeUnlockFile({{{1, 1, 0}, {1, 0, 1}, {0, 0, 0}}, {1, 0}});
    unlock.insert(unlock.end(), tables.begin(), tables.end());
    seed("unlock_format", "three_two", unlock);
}

void seedFonts()
{
    FontRecord font{12, 4, 14, {{65, 0, 0, 8}, {195, 8, 0, 12}, {10, 0, 0, 0}}};
    for (const char* target : {"font_format", "font_drawing"})
        seed(target, "font.fnt", writeFontFile(font));
}

void seedDataSources()
{
    seed("data_source", "font.txt", "#QF2006\n12\n;glyph height\n2.5\n$A\n");
    seed("data_source", "items.txt", "10, 20 ,30\r\n\"$Hello, world\"\r&H7FFF,&O17,-1e3\n$say \"hi\"\n\"#unclosed");
}

// Pictures of every kind the check lets through, so that the loader's
// compressed, bit-field and old-header paths are reached from the start.
void seedPictures()
{
    using namespace bmp_bytes;
    // RLE: a run, an absolute block, a skip, ends of line and the end mark.
    const Bytes rle8{3, 7, 0, 3, 1, 2, 3, 0, 0, 0, 0, 2, 1, 1, 2, 9, 0, 1};
    const Bytes rle4{4, 0x12, 0, 3, 0x45, 0x60, 0, 0, 0, 2, 1, 1, 1, 0x30, 0, 1};
    seed("bmp_check", "rle8.bmp", bmp(6, 4, 8, 1, rle8));
    seed("bmp_check", "rle4.bmp", bmp(8, 4, 4, 2, rle4));
    // 5-6-5 and 8-8-8 bit fields.
    Bytes fields16 = bmp(5, 3, 16, 3);
    put(fields16, 54, 0xF800);
    put(fields16, 58, 0x07E0);
    put(fields16, 62, 0x001F);
    seed("bmp_check", "fields16.bmp", fields16);
    Bytes fields32 = bmp(5, 3, 32, 3);
    put(fields32, 54, 0xFF0000);
    put(fields32, 58, 0x00FF00);
    put(fields32, 62, 0x0000FF);
    seed("bmp_check", "fields32.bmp", fields32);
    for (uint16_t bits : {1, 4, 16, 24})
        seed("bmp_check", "plain" + std::to_string(bits) + ".bmp", bmp(7, 3, bits));
    seed("bmp_check", "os2.bmp", os2(7, 3, 8));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds SEED_DIR\n");
        return 2;
    }
    seedDir = argv[1];
    seedMaps();
    seedTilesets();
    seedDemos();
    seedSmallFiles();
    seedFonts();
    seedDataSources();
    seedPictures();
    return ok ? 0 : 1;
}
