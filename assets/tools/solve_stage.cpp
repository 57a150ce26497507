// Finds a steering script that clears a stage with its cup, using the
// game's own step. A best-first search over held keys, a few steps at a
// time: each attempt is ranked by the steps it has taken plus an estimate
// of the steps still needed (the distance through free cells to the cup and
// then to the exit, teleports included), and only the first arrival at each
// coarse place (position, motion, cup taken, the enemies near the ball) is
// kept. Used when a map is changed on purpose; the tests only replay what
// it wrote.
//   pomrel_solve <game folder> <MAP file under DATA> [steps per choice]
// Prints the script, headed by a comment with the clear time, on stdout.
#include "steering_script.h"

#include "common/map_format.h"
#include "data/map.h"
#include "play/headless_play.h"
#include "play/play_state.h"
#include "play/stage_enemies.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <limits>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultChunk = 6;
// Beyond the longest clock: 150 seconds.
constexpr int kStepLimit = 150 * 60;
// Enemies farther than this from the ball do not tell two places apart.
constexpr float kEnemyRange = 240;
constexpr int kCell = 16;
// Steps a ball at full speed needs for one cell.
constexpr int kStepsPerCell = 8;
// Above 1 the search trusts its estimate more than the steps taken: far
// quicker, and the clears it finds stay close to the quickest.
constexpr double kEstimateWeight = 1.3;
constexpr int kFar = std::numeric_limits<int>::max() / 4;

// Cells to a goal through free cells; a teleport leads from the free cells
// beside it to its target.
class DistanceField {
public:
    DistanceField() = default;
    DistanceField(const std::vector<std::pair<int, int>>& goals)
        : width_(currentMap.width), height_(currentMap.height), dist_(size_t(width_ * height_), kFar)
    {
        std::vector<bool> solid(dist_.size(), false);
        std::vector<std::vector<int>> arrivals(dist_.size());
        for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
            const Tile& t = currentMap.mapTiles[size_t(i)];
            if (!t.body.enabled)
                continue;
            const int cx = t.top.x / kCell, cy = t.top.y / kCell;
            if (!inside(cx, cy))
                continue;
            solid[at(cx, cy)] = true;
        }
        for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
            const Tile& t = currentMap.mapTiles[size_t(i)];
            if (t.type != pomrel::TILE_TELEPORT || !t.body.enabled)
                continue;
            const int tx = int(t.flag1) / kCell, ty = int(t.flag2) / kCell;
            const int cx = t.top.x / kCell, cy = t.top.y / kCell;
            for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}})
                if (inside(cx + dx, cy + dy) && inside(tx, ty))
                    arrivals[at(tx, ty)].push_back(int(at(cx + dx, cy + dy)));
        }
        std::deque<int> queue;
        for (auto [x, y] : goals)
            if (inside(x, y)) {
                dist_[at(x, y)] = 0;
                queue.push_back(int(at(x, y)));
            }
        while (!queue.empty()) {
            const int u = queue.front();
            queue.pop_front();
            const int ux = u % width_, uy = u / width_;
            auto reach = [&](int v) {
                if (!solid[size_t(v)] && dist_[size_t(v)] == kFar) {
                    dist_[size_t(v)] = dist_[size_t(u)] + 1;
                    queue.push_back(v);
                }
            };
            for (auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                if (inside(ux + dx, uy + dy))
                    reach(int(at(ux + dx, uy + dy)));
            for (int v : arrivals[size_t(u)])
                reach(v);
        }
    }
    int cells(float x, float y) const
    {
        const int cx = int(x + 8) / kCell, cy = std::max(0, int(y + 8) / kCell);
        return inside(cx, cy) ? dist_[at(cx, cy)] : kFar;
    }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    size_t at(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    int width_ = 0;
    int height_ = 0;
    std::vector<int> dist_;
};

// A choice on the way: the steering held since the step count of the
// choice before it.
struct Node {
    std::shared_ptr<const Node> parent;
    uint8_t steering = STEER_NONE;
    int steps = 0;
};

// An attempt waiting to be taken further. Only these keep their state, and
// without the tile and pick-up animations, which play never reads.
struct Open {
    double rank;
    long order;
    std::shared_ptr<const Node> node;
    std::shared_ptr<AttemptSnapshot> state;
    bool operator<(const Open& o) const { return rank != o.rank ? rank > o.rank : order > o.order; }
};

std::shared_ptr<AttemptSnapshot> savedState()
{
    auto state = std::make_shared<AttemptSnapshot>(saveAttempt());
    // The solver draws nothing: the tiles' and pick-ups' own players are not
    // needed to go on, only their groups.
    state->play.tileAnims = {};
    state->play.bonusAnims = {};
    return state;
}

int band(float v) { return v <= -1.5f ? -2 : v <= -0.5f ? -1 : v < 0.5f ? 0 : v < 1.5f ? 1 : 2; }

// The coarse place of the attempt as it stands.
std::vector<int32_t> placeKey(const AttemptResult& r)
{
    const Ball& ball = currentPlay.ball;
    std::vector<int32_t> key = {int32_t(ball.x) / 4, int32_t(ball.y) / 4, band(ball.vx),
                                ball.jumping   ? 1
                                : ball.falling ? 2
                                               : 0,
                                r.cupTaken ? 1 : 0};
    for (const Enemy& e : currentPlay.mapEnemies) {
        const bool near = std::fabs(e.x - ball.x) < kEnemyRange && std::fabs(e.y - ball.y) < kEnemyRange;
        key.push_back(e.alive && near ? int32_t(e.x) / 8 * 4 + band(e.vx) + 2 : -1);
        key.push_back(e.alive && near ? int32_t(e.y) / 8 : -1);
    }
    return key;
}

std::vector<uint8_t> stepsOf(const Node* last)
{
    std::vector<uint8_t> reversed;
    for (const Node* n = last; n && n->parent; n = n->parent.get())
        reversed.insert(reversed.end(), size_t(n->steps - n->parent->steps), n->steering);
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: pomrel_solve <game folder> <MAP file under DATA> [steps per choice]\n";
        return 2;
    }
    const std::string mapFile = argv[2];
    const int chunk = argc > 3 ? std::atoi(argv[3]) : kDefaultChunk;
    std::filesystem::current_path(argv[1]);
    const auto started = std::chrono::steady_clock::now();
    if (!startAttempt(mapFile)) {
        std::cerr << "pomrel_solve: cannot start " << mapFile << "\n";
        return 1;
    }

    // The free cells beside an exit tile, and the cup's cell.
    std::vector<std::pair<int, int>> exits, cup;
    for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
        const Tile& t = currentMap.mapTiles[size_t(i)];
        if (t.type == pomrel::TILE_EXIT && t.body.enabled)
            for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}})
                exits.push_back({t.top.x / kCell + dx, t.top.y / kCell + dy});
    }
    for (int32_t i = 0; i < currentMap.bonusCount; ++i)
        if (currentMap.bonuses[size_t(i)].isCup)
            cup.push_back({currentMap.bonuses[size_t(i)].x / kCell, (currentMap.bonuses[size_t(i)].y + 8) / kCell});
    const DistanceField toExit(exits), toCup(cup);
    const int cupToExit = cup.empty() ? 0 : toExit.cells(float(cup[0].first * kCell), float(cup[0].second * kCell));
    const Ball& ball = currentPlay.ball;
    auto estimate = [&](const AttemptResult& r) {
        const int cells =
            r.cupTaken || cup.empty() ? toExit.cells(ball.x, ball.y) : toCup.cells(ball.x, ball.y) + cupToExit;
        return double(std::min(cells, kFar)) * kStepsPerCell;
    };

    std::set<std::vector<int32_t>> seen;
    std::priority_queue<Open> open;
    long order = 0;
    open.push({0, order++, std::make_shared<Node>(), savedState()});
    std::shared_ptr<const Node> found;
    AttemptResult clear;
    while (!found && !open.empty()) {
        const Open next = open.top();
        open.pop();
        const std::shared_ptr<const Node> node = next.node;
        for (uint8_t steering : {STEER_RIGHT, STEER_LEFT, STEER_NONE}) {
            restoreAttempt(*next.state);
            AttemptResult r = next.state->result;
            for (int i = 0; i < chunk && r.end == AttemptEnd::running && r.ballAlive; ++i)
                r = stepAttempt(steering);
            // A ball that died goes on through its dying steps before the
            // attempt counts as lost; nothing it does then matters.
            const bool lost = r.end == AttemptEnd::lost || !r.ballAlive;
            if (lost || (r.end == AttemptEnd::cleared && !r.cupTaken) || r.steps > kStepLimit)
                continue;
            auto child = std::make_shared<Node>(Node{node, steering, r.steps});
            if (r.end == AttemptEnd::cleared) {
                found = child;
                clear = r;
                break;
            }
            if (!seen.insert(placeKey(r)).second)
                continue;
            open.push({r.steps + kEstimateWeight * estimate(r), order++, child, savedState()});
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!found) {
        std::cerr << "pomrel_solve: no clear with the cup found for " << mapFile << " (" << seen.size() << " places, "
                  << seconds << " s)\n";
        return 1;
    }
    const std::vector<uint8_t> steering = stepsOf(found.get());
    const AttemptResult check = replayAttempt(mapFile, steering);
    if (check.end != AttemptEnd::cleared || !check.cupTaken || check.steps != clear.steps) {
        std::cerr << "pomrel_solve: the script found does not replay to the same clear\n";
        return 1;
    }
    std::cout << "# " << currentMap.mapName << ": held keys and step counts that clear the stage with its cup\n"
              << "# in " << clear.steps << " steps (" << std::fixed << std::setprecision(1) << clear.steps / 60.0
              << " s); found by pomrel_solve.\n"
              << assets::writeSteeringScript(steering);
    std::cout.unsetf(std::ios::fixed);
    std::cerr << mapFile << ": cleared with the cup in " << clear.steps << " steps (" << clear.steps / 60.0 << " s), "
              << clear.secondsLeft << " s left, " << clear.goldTaken << " gold taken; searched " << seen.size()
              << " places in " << seconds << " s\n";
    return 0;
}
