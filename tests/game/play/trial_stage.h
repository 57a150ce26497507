// A stage of the demo tests' own, with one of everything that steers an
// attempt: gold, a cup, a bouncing enemy, a walking evil one between turn
// markers, springs, a teleport, a spike and the exit. A demo recorded on it
// is kept with the tests, so that the record and its outcome stay fixed
// while the play code changes.
#pragma once

#include "support/game/demo_list_playback.h"

#include "common/demo_file.h"
#include "common/encoding.h"
#include "common/map_format.h"

#include <string>
#include <vector>

class TrialStage : public DemoListPlayback {
protected:
    static constexpr const char* kMapFile = "TRIAL.MAP";

    // The steering of a demo kept with the tests; empty when it cannot be read.
    static std::vector<uint8_t> keptSteering(const char* file)
    {
        const auto bytes = pomrel::readFileBytes(std::string(POMREL_KEPT_DEMOS) + "/" + file);
        if (!bytes)
            return {};
        const pomrel::DemoParse parse = pomrel::parseDemoFile(*bytes);
        return {parse.demo.inputRecord.begin(), parse.demo.inputRecord.end()};
    }

    pomrel::MapFile trialMap() const
    {
        using namespace pomrel;
        MapFile m = floorMap("Trial", {}, {5, 6, 7}, {});
        m.width = 48;
        m.tiles.clear();
        // The floor holds the spring, the turn markers that keep the evil
        // enemy between columns 16 and 20, the teleport from column 26 onto
        // the cup's ledge, a second spring and the spike that it throws the ball over.
        for (int32_t c = 0; c < m.width; ++c) {
            TileRecord t = tileAt(c, kFloorRow, c >= 5 && c <= 7 ? BONUS_GOLD : BONUS_NONE);
            if (c == 14 || c == 37) {
                t.type = TILE_SPRING;
                t.flag1 = 9;
            } else if (c == 16 || c == 20) {
                t.type = TILE_TURN;
            } else if (c == 26) {
                t.type = TILE_TELEPORT;
                t.flag1 = 33 * 16;
                t.flag2 = 90;
            } else if (c == 38) {
                t.type = TILE_DEADLY;
            }
            m.tiles.push_back(t);
        }
        // A cup on a ledge below the teleport's target, and the exit.
        m.tiles.push_back(tileAt(33, kFloorRow - 3, BONUS_CUP));
        TileRecord exit = tileAt(44, kFloorRow - 1);
        exit.type = TILE_EXIT;
        m.tiles.push_back(exit);

        EnemyRecord happy;
        happy.x = 10;
        happy.y = kFloorRow + 1;
        happy.type = ENEMY_HAPPY;
        happy.maxSpeed = 0;
        EnemyRecord evil;
        evil.x = 17;
        evil.y = kFloorRow + 1;
        evil.type = ENEMY_EVIL;
        evil.direction = 1;
        evil.maxSpeed = 100;
        m.enemies = {happy, evil};
        return m;
    }
};
