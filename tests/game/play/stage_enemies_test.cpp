/*
 * Checks that buildStageEnemies turns the map's enemy records into the play enemies: their world
 * positions, speeds, flags, boxes, the animation list and sheet for each kind, and whether the
 * table is replaced. SetUp gives the three global enemy sheets and the virtual screen real 16 x 16
 * and 320 x 240 bitmaps, so the built animations bind to known pointers. TearDown frees them and
 * nulls the globals.
 */
#include "common/map_format.h"
#include "data/map.h"
#include "platform/video.h"
#include "play/stage_enemies.h"
#include "resources/animation.h"
#include "resources/game_graphics.h"
#include "support/game/game_state_test.h"

#include <gtest/gtest.h>

using namespace pomrel;

namespace {

class StageEnemiesTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        for (BITMAP** sheet : sheets)
            *sheet = create_bitmap(16, 16);
        virtualScreen = create_bitmap(320, 240);
    }

    void TearDown() override
    {
        for (BITMAP** sheet : sheets) {
            destroy_bitmap(*sheet);
            *sheet = nullptr;
        }
        destroy_bitmap(virtualScreen);
        virtualScreen = nullptr;
    }

    // These hold the globals' addresses, so SetUp and TearDown replace the globals themselves.
    BITMAP** const sheets[3] = {&enemy1Bitmap, &enemy2Bitmap, &enemy3Bitmap};
};

// Each field is checked on its own, so a failure names the one that differs.
void expectBox(const Box& b, const Box& expected)
{
    EXPECT_EQ(b.x, expected.x);
    EXPECT_EQ(b.y, expected.y);
    EXPECT_EQ(b.w, expected.w);
    EXPECT_EQ(b.h, expected.h);
    EXPECT_EQ(b.enabled, expected.enabled);
}

} // namespace

TEST_F(StageEnemiesTest, RecordsBecomeEnemiesAtTheirWorldPositions)
{
    // Cell 10 times 16 gives x 160, and row 12 less two cells gives y 160. The stored 80, 200 and
    // 2800 come back as 0.8, 2.0 and 28, in hundredths.
    currentMap.enemyRecords = {{10, 12, 80, 6, 7, 8, 1, ENEMY_EVIL, 200, -1, 2800}};
    buildStageEnemies(currentPlay, currentMap);

    ASSERT_EQ(int32_t(currentPlay.mapEnemies.size()), 1);
    const Enemy& e = currentPlay.mapEnemies[0];
    // Placed two cells above the stored row, so it stands on the tile there.
    EXPECT_EQ(e.x, 160.0f);
    EXPECT_EQ(e.y, 160.0f);
    EXPECT_EQ(e.spawnX, 160);
    EXPECT_EQ(e.spawnY, 160);
    EXPECT_EQ(e.accel, 0.8f);
    EXPECT_EQ(e.maxSpeed, 2.0f);
    EXPECT_EQ(e.maxFallSpeed, 28.0f);
    EXPECT_EQ(e.direction, -1);
    EXPECT_EQ(e.spawnDirection, -1);
    EXPECT_EQ(e.aiFlag1, 6);
    EXPECT_EQ(e.aiFlag2, 7);
    EXPECT_EQ(e.aiFlag3, 8);
    EXPECT_EQ(e.aiType, 1);
    EXPECT_EQ(e.type, ENEMY_EVIL);
    EXPECT_TRUE(e.alive);
    expectBox(e.bodyBox, Box{0, 0, 16, 14, true});
    expectBox(e.groundBox, Box{0, 14, 16, 1, true});
    EXPECT_STREQ(e.name, "ENEMY");
    // The enemy's animation draws onto the virtual screen.
    EXPECT_EQ(bindingOf(e.anim).target, virtualScreen);
}

TEST_F(StageEnemiesTest, EnemyKindsChooseTheirSheets)
{
    // Happy, evil and other-ball enemies each take their own list and sheet. Type 3 gets neither.
    const struct {
        int32_t type;
        const AnimationList* list;
        BITMAP* sheet;
    } cases[] = {
        {ENEMY_HAPPY, &enemyAnims[0], enemy1Bitmap},
        {ENEMY_EVIL, &enemyAnims[1], enemy2Bitmap},
        {ENEMY_OTHER_BALL, &defaultAnim, enemy3Bitmap},
        {3, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EnemyRecord r;
        r.type = c.type;
        currentMap.enemyRecords.push_back(r);
    }
    buildStageEnemies(currentPlay, currentMap);
    ASSERT_EQ(int32_t(currentPlay.mapEnemies.size()), 4);
    // Enemies keep the order of their records, so enemy i answers to case i.
    for (int32_t i = 0; i < int32_t(currentPlay.mapEnemies.size()); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(currentPlay.mapEnemies[i].anim.list(), cases[i].list);
        EXPECT_EQ(bindingOf(currentPlay.mapEnemies[i].anim).sheet, cases[i].sheet);
    }
}

// A stage without enemies leaves no table behind from the stage before.
TEST_F(StageEnemiesTest, AMapWithoutEnemiesReplacesTheTableWithNone)
{
    // Two records first fill the table, so the empty build afterwards must actually clear it.
    currentMap.enemyRecords = {EnemyRecord{}, EnemyRecord{}};
    buildStageEnemies(currentPlay, currentMap);
    ASSERT_EQ(int32_t(currentPlay.mapEnemies.size()), 2);

    currentMap.enemyRecords.clear();
    buildStageEnemies(currentPlay, currentMap);
    EXPECT_EQ(int32_t(currentPlay.mapEnemies.size()), 0);
}
