// Map layouts compile into the records the game reads: pick-ups on the
// tile below, enemies two cells down in their record, teleports aimed at
// their targets; and layouts the game could not play are refused.
#include "maps/map_layout.h"
#include "text_source.h"

#include <gtest/gtest.h>

using namespace assets;

namespace {

pomrel::TilesetFile tileset()
{
    pomrel::TilesetFile t;
    for (const char* name : {"TR_TOP", "SPRING", "EXIT", "TELEPORT", "EMPTY"})
        t.entries.push_back({std::string("BITMAP\\GENERAL\\") + name + ".BMP", "", 16, 16});
    return t;
}

const char* kKeys = R"(name "Test"
song A.IT
tileset T.TSET
background B.BMP
key . empty
key = tile TOP
key s tile SPRING spring 9
key E tile EXIT exit
key 1 tile TELEPORT teleport a
key a target
key $ gold
key C cup
key @ start
key h enemy happy dir -1
layout
)";

std::string rows(std::vector<std::string> top)
{
    // Pads the layout to the 20x15 minimum with a floor on the last row.
    std::string text;
    for (auto& r : top)
        text += r + std::string(20 - r.size(), '.') + "\n";
    for (size_t i = top.size(); i < 14; ++i)
        text += std::string(20, '.') + "\n";
    return text + std::string(20, '=') + "\n";
}

CompiledMap compile(const std::string& layout)
{
    SourceLines source = SourceLines::fromText("map.txt", std::string(kKeys) + layout);
    return readMapLayout(source, ".", [](const std::string&) { return tileset(); });
}

const pomrel::TileRecord* tileAt(const pomrel::MapFile& m, int x, int y)
{
    for (const auto& t : m.tiles)
        if (t.x == x && t.y == y)
            return &t;
    return nullptr;
}

} // namespace

TEST(MapLayout, CompilesCellsIntoRecords)
{
    const pomrel::MapFile m = compile(rows({"@", ".$.C.....a", "...=.....1..hE", "...s"})).map;
    EXPECT_EQ(m.width, 20);
    EXPECT_EQ(m.height, 15);
    EXPECT_EQ(m.startX, 0);
    EXPECT_EQ(m.startY, 0);
    // Gold floating over a free cell gets an open, empty carrier tile.
    const auto* carrier = tileAt(m, 1, 2);
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->bonus, pomrel::BONUS_GOLD);
    EXPECT_EQ(carrier->obstruction, 0);
    EXPECT_EQ(carrier->image, 4);
    // A cup over a tile is carried by that tile.
    ASSERT_NE(tileAt(m, 3, 2), nullptr);
    EXPECT_EQ(tileAt(m, 3, 2)->bonus, pomrel::BONUS_CUP);
    EXPECT_EQ(tileAt(m, 3, 2)->obstruction, 1);
    EXPECT_EQ(m.bonusCount, 2);
    EXPECT_EQ(tileAt(m, 3, 3)->type, pomrel::TILE_SPRING);
    EXPECT_EQ(tileAt(m, 3, 3)->flag1, 9);
    EXPECT_EQ(tileAt(m, 9, 2)->type, pomrel::TILE_TELEPORT);
    EXPECT_EQ(tileAt(m, 9, 2)->flag1, 9 * 16);
    EXPECT_EQ(tileAt(m, 9, 2)->flag2, 1 * 16);
    ASSERT_EQ(m.enemies.size(), 1u);
    EXPECT_EQ(m.enemies[0].x, 12);
    EXPECT_EQ(m.enemies[0].y, 4) << "the game draws an enemy two cells above its record";
    EXPECT_EQ(m.enemies[0].direction, -1);
    // Row by row, as the editor stores them.
    for (size_t i = 1; i < m.tiles.size(); ++i)
        EXPECT_TRUE(m.tiles[i - 1].y < m.tiles[i].y ||
                    (m.tiles[i - 1].y == m.tiles[i].y && m.tiles[i - 1].x < m.tiles[i].x));
}

TEST(MapLayout, RefusesMapsTheGameCouldNotPlay)
{
    const struct {
        std::string layout;
        const char* message;
    } cases[] = {
        {rows({"@", "C", "E"}), ""},
        {rows({"", "C", "E"}), "no start"},
        {rows({"@@", "C", "E"}), "two starts"},
        {rows({"@", "", "E"}), "exactly one cup"},
        {rows({"@", "CC", "E"}), "exactly one cup"},
        {rows({"@", "C"}), "no exit"},
        {rows({"@", "C1", "E"}), "target 'a'"},
        {rows({"@", "Cx", "E"}), "no key for 'x'"},
        {"@C.E\n", "at least 20x15"},
        // Stored two rows down, an enemy on the next-to-last row still fits.
        {rows({"@", "C", "E", "", "", "", "", "", "", "", "", "", "h"}), ""},
        {rows({"@", "C", "E", "", "", "", "", "", "", "", "", "", "", "h"}), "outside the map"},
    };
    for (const auto& c : cases) {
        if (!*c.message) {
            EXPECT_NO_THROW(compile(c.layout));
            continue;
        }
        try {
            compile(c.layout);
            ADD_FAILURE() << "accepted a map with: " << c.message;
        } catch (const SourceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
