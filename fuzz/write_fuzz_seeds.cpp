// Writes a few well-formed files as starting inputs for the fuzz targets,
// made by the writers so that they follow the formats as they are. Each is
// named after the target it seeds: TARGET.something.
#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/map_format.h"
#include "common/tileset_format.h"

#include <cstdio>
#include <string>

using namespace pomrel;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds FOLDER\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";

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

    TilesetFile tileset{
        {{"BITMAP\\TILES\\grass.bmp", "", 16, 16}, {"BITMAP\\TILES\\spring.bmp", "DATA\\SPRING.ANM", 16, 16}}};

    bool ok = true;
    for (const char* target : {"map_format", "editor_map", "game_map"}) {
        ok = writeFileBytes(dir + target + ".empty", writeMapFile(empty)) && ok;
        ok = writeFileBytes(dir + target + ".full", writeMapFile(full)) && ok;
    }
    ok = writeFileBytes(dir + "tileset_format.two", writeTilesetFile(tileset)) && ok;
    ok = writeFileBytes(dir + "tileset_format.none", writeTilesetFile({})) && ok;
    DemoFile demo;
    demo.mapFile = "STAGE01.MAP";
    demo.mapName = "Seed";
    demo.timeText = "01:15:50 (100%)";
    demo.cups = 1;
    for (std::size_t i = 0; i < kDemoSteps; ++i)
        demo.inputRecord[i] = uint8_t(i / 60 % 3);
    ok = writeFileBytes(dir + "demo_file.seed", writeDemoFile(demo)) && ok;
    return ok ? 0 : 1;
}
