// Every tileset holds the tiles the maps name, each in one entry and all in
// the same boxes: a map takes another look by its tileset line alone, and
// plays the same in it.
#include "installed_data.h"

#include "maps/map_layout.h"

#include "common/tileset_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace assets_test;

namespace {

// The tile names of the shared legend, and the two the maps use beyond it:
// EMPTY, put under floating pick-ups, and TELEPORT, keyed by each map.
std::vector<std::string> namedTiles()
{
    std::vector<std::string> names = {"EMPTY", "TELEPORT"};
    std::ifstream legend(std::string(ASSET_MAPS_DIR) + "/legend.keys");
    std::string line;
    while (std::getline(legend, line)) {
        std::istringstream words(line);
        std::string key, character, kind, name;
        if (words >> key >> character >> kind >> name && key == "key" && kind == "tile")
            names.push_back(name);
    }
    return names;
}

} // namespace

TEST(Tilesets, EachHoldsEveryNamedTileInTheSameBox)
{
    const std::vector<std::string> names = namedTiles();
    EXPECT_GT(names.size(), 7u);
    std::vector<std::string> tilesets;
    for (const std::string& file : filesIn("DATA"))
        if (file.ends_with(".TSET"))
            tilesets.push_back(file);
    EXPECT_GE(tilesets.size(), 6u);

    for (const std::string& name : names) {
        for (const std::string& file : tilesets) {
            SCOPED_TRACE(file + ", " + name);
            const auto parsed = pomrel::parseTilesetFile(readGameFile("DATA\\" + file));
            ASSERT_EQ(parsed.status, pomrel::ParseStatus::ok);
            const std::vector<int> entries = assets::tilesetEntriesNamed(parsed.tileset, name);
            ASSERT_EQ(entries.size(), 1u);
            const pomrel::TilesetEntry& e = parsed.tileset.entries[size_t(entries.front())];
            EXPECT_EQ(e.width, 16);
            EXPECT_EQ(e.height, 16);
        }
    }
}
