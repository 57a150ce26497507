// Both stage sets and every map they name, loaded as the game loads them:
// every reference resolves, every stage can start and be cleared in
// principle (a free start, a solid exit, one cup), and the default set
// shows every kind of tile and enemy.
#include "installed_data.h"

#include "data/map.h"
#include "data/map_view.h"
#include "platform/font.h"
#include "platform/utilities.h"

#include "common/map_format.h"
#include "common/paths.h"
#include "common/tileset_format.h"
#include "play/stage_enemies.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace assets_test;

namespace {

pomrel::MapFile parsedMap(const std::string& file)
{
    auto parsed = pomrel::parseMapFile(readGameFile("DATA\\" + file), pomrel::MagicCheck::anyCase);
    EXPECT_EQ(parsed.status, pomrel::ParseStatus::ok) << file;
    return parsed.map;
}

// True when a solid tile of the loaded map touches the box.
bool touchesSolidTile(int32_t x, int32_t y, int32_t w, int32_t h)
{
    for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
        const Tile& t = currentMap.mapTiles[size_t(i)];
        if (t.body.enabled && (rectsOverlap(x, y, w, h, t.body.x, t.body.y, t.body.w, t.body.h) ||
                               rectsOverlap(x, y, w, h, t.top.x, t.top.y, t.top.w, t.top.h)))
            return true;
    }
    return false;
}

} // namespace

TEST(StageSets, HoldTheirGroupsAndStages)
{
    // An evening's play: twenty stages in five groups, and eight more for
    // the player who found every cup.
    const StageSet standard = readStageSet("DEFAULT.STG");
    EXPECT_GE(standard.groupNames.size(), 5u);
    EXPECT_GE(standard.mapFiles.size(), 20u);
    const StageSet extra = readStageSet("pomreldata.dat");
    EXPECT_GE(extra.mapFiles.size(), 8u);
    for (const StageSet* set : {&standard, &extra}) {
        EXPECT_EQ(size_t(set->stageCount), set->mapFiles.size()) << set->title;
        EXPECT_LE(set->stageCount, 99);
        EXPECT_LE(set->groupNames.size(), 25u);
        EXPECT_FALSE(set->title.empty());
        EXPECT_FALSE(set->author.empty());
        for (const std::string& g : set->groupNames)
            EXPECT_TRUE(!g.empty() && g.size() <= 39) << g;
    }
    // Only "*.STG" files are offered as stage sets; the extra set becomes one
    // when the game copies it.
    EXPECT_EQ(pomrel::listFiles("DATA\\*.STG"), std::vector<std::string>{"DEFAULT.STG"});
}

TEST(StageSets, EveryMapLoadsWithEverythingItNames)
{
    for (const std::string& setName : kStageSets) {
        for (const std::string& file : readStageSet(setName).mapFiles) {
            SCOPED_TRACE(setName + ": " + file);
            ASSERT_TRUE(gameFileExists("DATA\\" + file));
            const pomrel::MapFile stored = parsedMap(file);

            // References, by the names the game builds from them.
            EXPECT_TRUE(gameFileExists("MUSIC\\" + stored.songName)) << stored.songName;
            EXPECT_TRUE(gameFileExists("BITMAP\\BG\\" + stored.backgroundName)) << stored.backgroundName;
            ASSERT_TRUE(gameFileExists("DATA\\" + stored.tilesetName)) << stored.tilesetName;
            const auto tileset = pomrel::parseTilesetFile(readGameFile("DATA\\" + stored.tilesetName));
            ASSERT_EQ(tileset.status, pomrel::ParseStatus::ok);
            for (const pomrel::TilesetEntry& e : tileset.tileset.entries) {
                EXPECT_TRUE(gameFileExists(e.bitmapPath)) << e.bitmapPath;
                EXPECT_TRUE(e.animationPath.empty() || gameFileExists(e.animationPath)) << e.animationPath;
            }

            // The game's own loader: no message box, every picture and list in place.
            bool loaded = false;
            EXPECT_EQ(countMessageBoxes([&] { loaded = loadMap(file.c_str()); }), 0);
            ASSERT_TRUE(loaded);
            EXPECT_NE(currentMapView.background, nullptr);
            for (int32_t i = 0; i < currentMapView.tileDefCount; ++i) {
                const TileDef& d = currentMapView.tileDefs[size_t(i)];
                ASSERT_NE(d.bitmap, nullptr);
                EXPECT_EQ(d.bitmap->w % d.width, 0);
                EXPECT_GE(d.bitmap->h, d.height);
                EXPECT_EQ(d.anims && d.anims->loaded, !tileset.tileset.entries[size_t(i)].animationPath.empty());
            }

            // A start in free space inside the map.
            EXPECT_TRUE(currentMap.startX >= 0 && currentMap.startX + 16 <= currentMap.width * 16);
            EXPECT_TRUE(currentMap.startY >= 0 && currentMap.startY + 16 <= currentMap.height * 16);
            EXPECT_FALSE(touchesSolidTile(currentMap.startX, currentMap.startY, 15, 14));

            // Exactly one cup, and a solid exit; tiles that react are solid.
            int cups = 0;
            for (int32_t i = 0; i < currentMap.bonusCount; ++i)
                cups += currentMap.bonuses[size_t(i)].isCup != 0;
            EXPECT_EQ(cups, 1);
            bool exit = false;
            for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
                const Tile& t = currentMap.mapTiles[size_t(i)];
                EXPECT_TRUE(t.type == pomrel::TILE_PLAIN || t.body.enabled) << "tile " << i;
                exit |= t.type == pomrel::TILE_EXIT && t.body.enabled;
                if (t.type == pomrel::TILE_TELEPORT) {
                    EXPECT_FALSE(touchesSolidTile(int32_t(t.flag1), int32_t(t.flag2), 15, 14)) << "teleport " << i;
                }
            }
            EXPECT_TRUE(exit);

            // Enemies start in free space, standing on the floor.
            buildStageEnemies(currentPlay, currentMap);
            for (int32_t i = 0; i < int32_t(currentPlay.mapEnemies.size()); ++i) {
                const Enemy& e = currentPlay.mapEnemies[size_t(i)];
                EXPECT_FALSE(touchesSolidTile(int32_t(e.x) + 1, int32_t(e.y) + 1, 14, 12)) << "enemy " << i;
                EXPECT_TRUE(touchesSolidTile(int32_t(e.x), int32_t(e.y) + 16, 16, 1))
                    << "enemy " << i << " has no floor";
            }

            // Walking enemies turn at markers in the floor on both sides.
            for (const pomrel::EnemyRecord& e : stored.enemies) {
                if (e.direction == 0)
                    continue;
                bool left = false, right = false;
                for (const pomrel::TileRecord& t : stored.tiles) {
                    if (t.type != pomrel::TILE_TURN || t.y != e.y - 1)
                        continue;
                    left |= t.x < e.x;
                    right |= t.x > e.x;
                }
                EXPECT_TRUE(left && right) << "enemy at cell " << e.x << "," << e.y - 2;
                EXPECT_GE(e.maxSpeed, 100) << "slower enemies never move a pixel";
            }
            if (!stored.tiles.empty()) {
                EXPECT_NE(stored.tiles.front().type, pomrel::TILE_TURN) << "tile 0 counts as an enemy's last marker";
            }
        }
    }
}

TEST(StageSets, TheDefaultSetShowsEveryKindOfTileAndEnemy)
{
    std::set<int32_t> tileKinds, enemyKinds;
    int gold = 0;
    for (const std::string& file : readStageSet("DEFAULT.STG").mapFiles) {
        const pomrel::MapFile stored = parsedMap(file);
        for (const pomrel::TileRecord& t : stored.tiles) {
            tileKinds.insert(t.type);
            gold += t.bonus == pomrel::BONUS_GOLD;
        }
        for (const pomrel::EnemyRecord& e : stored.enemies)
            enemyKinds.insert(e.type);
    }
    EXPECT_GT(gold, 25) << "enough gold for an extra ball";
    for (int32_t kind :
         {pomrel::TILE_SPRING, pomrel::TILE_DEADLY, pomrel::TILE_TURN, pomrel::TILE_EXIT, pomrel::TILE_TELEPORT})
        EXPECT_TRUE(tileKinds.count(kind)) << "tile kind " << kind;
    for (int32_t kind : {pomrel::ENEMY_HAPPY, pomrel::ENEMY_EVIL, pomrel::ENEMY_OTHER_BALL})
        EXPECT_TRUE(enemyKinds.count(kind)) << "enemy kind " << kind;
}

TEST(StageSets, EachGroupOfTheDefaultSetHasTilesAndABackdropOfItsOwn)
{
    // Groups tell each other apart by their look, not only by their songs.
    const StageSet standard = readStageSet("DEFAULT.STG");
    std::map<std::string, size_t> tilesetGroup, backdropGroup;
    for (size_t i = 0; i < standard.mapFiles.size(); ++i) {
        const pomrel::MapFile stored = parsedMap(standard.mapFiles[i]);
        const size_t group = standard.mapGroups[i];
        SCOPED_TRACE(standard.mapFiles[i] + " in " + standard.groupNames[group]);
        EXPECT_EQ(tilesetGroup.emplace(stored.tilesetName, group).first->second, group) << stored.tilesetName;
        EXPECT_EQ(backdropGroup.emplace(stored.backgroundName, group).first->second, group) << stored.backgroundName;
    }
}

TEST(StageSets, StageTitlesFitTheStageListAndTheIntro)
{
    BitmapFont font;
    ASSERT_TRUE(font.loadFont("DATA\\FONT.FNT"));
    for (const std::string& setName : kStageSets)
        for (const std::string& file : readStageSet(setName).mapFiles) {
            char title[80] = {};
            readMapHeader(file.c_str(), title);
            EXPECT_TRUE(title[0] != '\0' && std::string(title).size() <= 39) << file;
            // The stage list draws the title at x 40 with both marks after it.
            EXPECT_LE(40 + font.textWidth((std::string(title) + " $D $A").c_str()), 320) << title;
        }
}
