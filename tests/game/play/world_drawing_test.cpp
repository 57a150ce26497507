// The world as the camera sees it: the background at a quarter of the
// camera's speed and only sideways, tiles and pick-ups at their places less
// the camera, also when they stand partly outside the view.
#include "data/map_view.h"
#include "support/game/anim_list.h"
#include "support/game/play_fixture.h"

#include "platform/video.h"
#include "play/map_anims.h"
#include "play/world_drawing.h"

#include <allegro.h>

namespace {

class WorldDrawing : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        virtualScreen = create_bitmap(320, 240);
        fillRunningList(list, 1);
        tileSheet = sheet(makecol(0, 200, 0));
        goldSheet = sheet(makecol(200, 0, 0));
        currentMap.width = 40;
        currentMapView.background = create_bitmap(40 * 16, 240);
        clear_to_color(currentMapView.background, makecol(0, 0, 0));
        vline(currentMapView.background, 200, 0, 239, white());
    }

    void TearDown() override
    {
        destroy_bitmap(currentMapView.background);
        currentMapView.background = nullptr;
        currentMap.bonuses.reset();
        currentMap.bonusCount = 0;
        for (BITMAP* b : {tileSheet, goldSheet, virtualScreen})
            destroy_bitmap(b);
        virtualScreen = nullptr;
        PlayTest::TearDown();
    }

    static BITMAP* sheet(int colour)
    {
        BITMAP* b = create_bitmap(16, 16);
        clear_to_color(b, colour);
        return b;
    }
    static int white() { return makecol(255, 255, 255); }

    void bind(AnimPlayer& anim, BITMAP* picture)
    {
        setAnim(anim, &list, picture, virtualScreen, 16, 16);
        anim.playAnim(0);
    }

    AnimationList list;
    BITMAP* tileSheet = nullptr;
    BITMAP* goldSheet = nullptr;
};

TEST_F(WorldDrawing, EverythingIsDrawnAtItsPlaceLessTheCamera)
{
    setTiles({{0, 10}, {30, 10}});
    for (int32_t i = 0; i < currentMap.mapTileCount; ++i)
        bind(currentMap.mapTiles[i].anim, tileSheet);
    currentMap.bonusCount = 2;
    currentMap.bonuses.reset(new Bonus[2]);
    for (int32_t i = 0; i < 2; ++i) {
        Bonus& b = currentMap.bonuses[i];
        b.x = 100 + 50 * i;
        b.y = 100;
        b.alive = i == 0;
        bind(b.anim, goldSheet);
    }
    // As a stage start takes them into the state of play.
    placeMapAnims(currentPlay, currentMap);
    currentPlay.camX = 8;
    currentPlay.camY = 16;
    drawWorld(currentPlay, currentMap, currentMapView);

    // The stripe at background x 200 shows at 200 - 8 / 4, from the top.
    EXPECT_EQ(getpixel(virtualScreen, 198, 0), white());
    EXPECT_EQ(getpixel(virtualScreen, 198, 239), white());
    // The first tile shows its right half at the left edge.
    EXPECT_EQ(getpixel(virtualScreen, 0, 144), makecol(0, 200, 0));
    EXPECT_EQ(getpixel(virtualScreen, 7, 159), makecol(0, 200, 0));
    EXPECT_NE(getpixel(virtualScreen, 8, 150), makecol(0, 200, 0));
    // The gold still there is drawn; the one taken is not.
    EXPECT_EQ(getpixel(virtualScreen, 92, 84), makecol(200, 0, 0));
    EXPECT_NE(getpixel(virtualScreen, 142, 84), makecol(200, 0, 0));
}

TEST_F(WorldDrawing, AMissingBackgroundLeavesBlack)
{
    destroy_bitmap(currentMapView.background);
    currentMapView.background = nullptr;
    clear_to_color(virtualScreen, white());
    drawWorld(currentPlay, currentMap, currentMapView);
    EXPECT_EQ(getpixel(virtualScreen, 10, 10), makecol(0, 0, 0));
}

} // namespace
