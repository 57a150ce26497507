// A small stage in memory: a 20 x 15 map whose tiles a test lays out cell by
// cell, the ball placed at rest with its constants, and everything global put
// back afterwards.
#pragma once

#include "data/map.h"
#include "data/map_index.h"
#include "data/settings.h"
#include "play/ball.h"
#include "play/map_anims.h"
#include "play/motion.h"
#include "play/play_turn.h"
#include "play/stage_enemies.h"
#include "support/game/game_state_test.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// A ball resting on a floor at row 10 (y 160) stands at y 145: its ground
// strip (rows y+14..y+15) touches the floor's top line, its body does not.
inline constexpr float kRestingOnRow10 = 145;

class PlayTest : public GameStateTest<> {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        currentMap.width = 20;
        currentMap.height = 15;
        currentPlay.camX = currentPlay.camY = 0;
        setTiles({});
        animateBall = true;
    }

    struct Cell {
        int32_t column;
        int32_t row;
        bool solid = true;
    };

    // Tiles of one 16 x 16 cell each, with the boxes a loaded map gives them:
    // the top line and the body below it.
    static void setTiles(const std::vector<Cell>& cells)
    {
        currentMap.mapTileCount = int32_t(cells.size());
        currentMap.mapTiles.reset(cells.empty() ? nullptr : new Tile[cells.size()]);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Tile& t = currentMap.mapTiles[i];
            const int32_t x = cells[i].column * 16, y = cells[i].row * 16;
            t.top = Box{x, y, 16, 1, cells[i].solid};
            t.body = Box{x, y + 1, 16, 15, cells[i].solid};
        }
        indexMap(currentMap);
        placeMapAnims(currentPlay, currentMap);
    }

    static std::vector<Cell> floorRow(int32_t row)
    {
        std::vector<Cell> cells;
        for (int32_t c = 0; c < 20; ++c)
            cells.push_back({c, row});
        return cells;
    }

    // The ball at rest, as play leaves it at a stage start.
    static void placeBall(float x, float y)
    {
        currentPlay.ball = Ball();
        storeBallConstants(currentPlay.ball);
        currentPlay.ball.alive = true;
        currentPlay.ball.x = x;
        currentPlay.ball.y = y;
    }

    static void steps(int n, GameObject& obj = currentPlay.ball)
    {
        for (int i = 0; i < n; ++i)
            stepObject(currentPlay, obj);
    }

    // An enemy as the map loader places one, standing on the floor at row 10.
    static void placeWalker(GameObject& e, int32_t direction, int32_t aiType = 0, int32_t aiFlag1 = 0)
    {
        e.alive = true;
        e.x = 100;
        e.y = kRestingOnRow10;
        e.bodyBox = Box{0, 0, 16, 14, true};
        e.groundBox = Box{0, 14, 16, 1, true};
        e.accel = 0.8f;
        e.maxSpeed = 2.0f;
        e.maxFallSpeed = 28.0f;
        e.direction = direction;
        e.aiType = aiType;
        e.aiFlag1 = aiFlag1;
    }

    static Enemy walker(int32_t direction, int32_t aiType = 0, int32_t aiFlag1 = 0)
    {
        Enemy e;
        placeWalker(e, direction, aiType, aiFlag1);
        return e;
    }

    // The loop's part of what the parts of a step reported: the sounds
    // played, the statistics counted, the sequences shown, in order.
    static void actOnReports()
    {
        PlayOutcome reported;
        reported.events = std::move(currentPlay.stepEvents);
        currentPlay.stepEvents.clear();
        actOnOutcome(currentPlay, reported);
    }

    // One logic step with the ball steered: -1 left, 1 right, 0 none.
    static void steerAndStep(int32_t direction)
    {
        accelerateToward(currentPlay.ball, direction);
        stepObject(currentPlay, currentPlay.ball);
    }
};
