// The map's index must not change play in any way: every stage of every
// installed stage set, and big stages made of copies of one, are played
// with the same steering twice, once through the index and once walking
// the whole tile and pick-up tables as contact tests always could (and
// stepping every tile's animation on its own), and the whole state of play
// is compared after every step, the world as drawn every few steps.
#include "support/file_bytes.h"
#include "support/tiled_map.h"

#include "common/map_format.h"
#include "common/paths.h"
#include "data/map.h"
#include "data/map_index.h"
#include "data/map_view.h"
#include "data/stage_set.h"
#include "platform/random_numbers.h"
#include "platform/video.h"
#include "play/ball.h"
#include "play/game_state.h"
#include "play/headless_play.h"
#include "play/map_anims.h"
#include "play/particles.h"
#include "play/play_state.h"
#include "play/stage_enemies.h"
#include "play/world_drawing.h"
#include "resources/game_graphics.h"
#include "support/game/game_state_test.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <type_traits>

namespace {

// FNV-1a over the bytes of every value given.
class StateHash {
public:
    template <typename T>
    void add(const T& value)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "values are hashed field by field");
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes)
            hash = (hash ^ b) * 1099511628211ull;
    }
    // A binding's number depends on the addresses of the pictures of the
    // load it was made for; what it plays is in the rest.
    void add(const AnimPlayer& a)
    {
        add(a.sequence);
        add(a.frame);
        add(a.ticksLeft);
        add(a.running);
        add(a.row);
    }
    // The grid's answers kept with the object are left out: whole-table
    // walks keep none.
    void add(const GameObject& o)
    {
        add(o.anim);
        for (float v : {o.x, o.y, o.fallSpeed, o.jumpSpeed, o.vx})
            add(v);
        for (bool b : {o.falling, o.jumping, o.onGround, o.alive})
            add(b);
        add(o.direction);
        add(o.lastTurnTile);
    }
    // What a dead particle last held shows nowhere.
    void add(const Particle& p)
    {
        add(p.alive);
        if (!p.alive)
            return;
        for (float v : {p.x, p.y, p.vx, p.vy, p.ay})
            add(v);
        for (uint8_t c : {p.colour.red, p.colour.green, p.colour.blue})
            add(c);
        add(p.life);
    }
    void add(const Progress& p)
    {
        for (int32_t v :
             {p.stageIndex, p.bonusesTaken, p.lives, p.gold, p.cups, p.secondsLeft, p.stepCounter, p.goldTaken})
            add(v);
        add(p.cupFound);
    }
    void add(const GameState& g)
    {
        for (int32_t v : {g.state, g.counter, g.popupSteps, g.popupX})
            add(v);
        add(g.popupY);
        add(g.hurry);
        add(g.popupOn);
    }
    void add(const PlayControls& c)
    {
        add(c.backHeld);
        add(c.confirmHeld);
        add(c.notesTimer);
        add(c.pauseGuard);
    }
    template <typename T, std::size_t N>
    void add(const std::array<T, N>& values)
    {
        for (const T& v : values)
            add(v);
    }
    void add(const RandomState& r)
    {
        add(r.table);
        add(r.front);
        add(r.rear);
    }
    uint64_t hash = 14695981039346656037ull;
};

// Everything a step can change: the state of play, and the random numbers.
uint64_t playStateHash()
{
    StateHash h;
    forEachPlayPart(currentPlay, [&h](const char*, const auto& part) { h.add(part); });
    h.add(randomState);
    return h.hash;
}

uint64_t screenHash()
{
    uint64_t hash = 0;
    for (int y = 0; y < virtualScreen->h; ++y) {
        const auto* row = reinterpret_cast<const uint16_t*>(virtualScreen->line[y]);
        for (int x = 0; x < virtualScreen->w; ++x)
            hash = hash * 31 + row[x];
    }
    return hash;
}

// Steering that a player might give: right more often than left, each held
// for a while, the same for the same seed.
class Steering {
public:
    explicit Steering(uint32_t seed) : state(seed * 2654435761u + 1) {}
    uint8_t next()
    {
        if (left == 0) {
            const uint32_t r = draw();
            key = r % 20 < 11 ? STEER_RIGHT : r % 20 < 16 ? STEER_LEFT : STEER_NONE;
            left = 5 + int(draw() % 90);
        }
        --left;
        return key;
    }

private:
    uint32_t draw()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    uint32_t state;
    uint8_t key = STEER_NONE;
    int left = 0;
};

// What the steering reached, so that a run that plays nothing cannot pass
// for one that shows play unchanged.
struct Reached {
    int jumps = 0;
    int enemyHits = 0;
    int teleports = 0;
    int deaths = 0;
    int clears = 0;

    void afterStep(const Ball& before, AttemptEnd end)
    {
        jumps += !before.jumping && currentPlay.ball.jumping;
        deaths += before.alive && !currentPlay.ball.alive;
        teleports += currentPlay.ball.alive && before.alive &&
                     (std::abs(currentPlay.ball.x - before.x) > 32 || std::abs(currentPlay.ball.y - before.y) > 40);
        clears += end == AttemptEnd::cleared;
        for (int32_t i = 0; i < int32_t(currentPlay.mapEnemies.size()); ++i)
            enemyHits += currentPlay.mapEnemies[i].anim.sequence == 1 && currentPlay.mapEnemies[i].anim.frame == 0 &&
                         currentPlay.mapEnemies[i].anim.ticksLeft > 0;
    }
};

// The whole walk that contact tests made before the index.
void walkWholeTable(int32_t count, const std::function<void(int32_t)>& visit)
{
    for (int32_t i = 0; i < count; ++i)
        visit(i);
}

class IndexedPlay : public GameStateTest<> {
protected:
    static void SetUpTestSuite()
    {
        virtualScreen = create_bitmap(320, 240);
        clear_bitmap(virtualScreen);
        loadGameGraphics();
    }

    static void TearDownTestSuite()
    {
        mapIndexOverride = nullptr;
        freeStage();
        destroy_bitmap(virtualScreen);
        virtualScreen = nullptr;
    }

    // The state after each of `steps` steps of headless attempts, each
    // started again when the one before has ended (cleared or lost).
    static std::vector<uint64_t> play(const std::string& mapFile, uint32_t seed, int32_t steps, bool wholeTables)
    {
        mapIndexOverride = wholeTables ? walkWholeTable : nullptr;
        seedRandom(seed);
        Steering steering(seed);
        std::vector<uint64_t> hashes;
        hashes.reserve(std::size_t(steps));
        // Nothing is left over from the run before.
        currentPlay.ball = Ball();
        currentPlay.progress = Progress{};
        currentPlay.gameState = GameState{};
        currentPlay.camX = currentPlay.camY = 0;
        EXPECT_TRUE(startAttempt(mapFile)) << mapFile;
        for (int32_t i = 0; i < steps; ++i) {
            const Ball before = currentPlay.ball;
            const AttemptResult result = stepAttempt(steering.next());
            hashes.push_back(playStateHash());
            // What the world looks like now and then: the tiles shown, and how.
            if (i % 8 == 0) {
                drawWorld(currentPlay, currentMap, currentMapView);
                hashes.push_back(screenHash());
            }
            reached.afterStep(before, result.end);
            if (result.end != AttemptEnd::running)
                startAttempt(mapFile);
        }
        mapIndexOverride = nullptr;
        return hashes;
    }

    static inline Reached reached;

    static void expectSamePlay(const std::string& mapFile, uint32_t seed, int32_t steps)
    {
        SCOPED_TRACE(mapFile + " seed " + std::to_string(seed));
        const std::vector<uint64_t> walked = play(mapFile, seed, steps, true);
        const std::vector<uint64_t> indexed = play(mapFile, seed, steps, false);
        ASSERT_EQ(walked.size(), indexed.size());
        const auto differs = std::mismatch(walked.begin(), walked.end(), indexed.begin());
        EXPECT_TRUE(differs.first == walked.end()) << "first different step: " << differs.first - walked.begin();
    }
};

bool isStageSetFile(const std::string& name)
{
    std::string lower = name;
    for (char& c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower.ends_with(".stg") || lower == "pomreldata.dat";
}

std::vector<std::string> installedStageSets()
{
    std::vector<std::string> sets;
    for (const auto& entry : std::filesystem::directory_iterator("DATA"))
        if (entry.is_regular_file() && isStageSetFile(entry.path().filename().string()))
            sets.push_back(entry.path().filename().string());
    std::sort(sets.begin(), sets.end());
    return sets;
}

pomrel::MapFile installedMap(const std::string& file)
{
    const auto bytes = pomrel::readFileBytes(pomrel::resolvePath("DATA\\" + file));
    EXPECT_TRUE(bytes.has_value()) << file;
    const pomrel::MapParse parsed =
        pomrel::parseMapFile(bytes ? *bytes : std::vector<uint8_t>{}, pomrel::MagicCheck::anyCase);
    EXPECT_EQ(parsed.status, pomrel::ParseStatus::ok) << file;
    return parsed.map;
}

void writeMap(const std::string& file, const pomrel::MapFile& map)
{
    writeFile("DATA/" + file, pomrel::writeMapFile(map));
}

TEST_F(IndexedPlay, EveryInstalledStagePlaysAsWithTheWholeTables)
{
    const std::vector<std::string> sets = installedStageSets();
    ASSERT_FALSE(sets.empty());
    int32_t stagesPlayed = 0;
    for (const std::string& set : sets) {
        ASSERT_TRUE(loadStageSet(set.c_str())) << set;
        const std::vector<std::string> files(mapFiles, mapFiles + stageCount);
        for (const std::string& file : files) {
            for (uint32_t seed : {1u, 2u})
                expectSamePlay(file, seed, 2500);
            ++stagesPlayed;
        }
    }
    EXPECT_GT(stagesPlayed, 0);
    EXPECT_GT(reached.jumps, 0);
    EXPECT_GT(reached.enemyHits, 0);
    EXPECT_GT(reached.teleports, 0);
    EXPECT_GT(reached.deaths, 0);
    EXPECT_GT(reached.clears, 0);
    std::printf("reached: %d jumps, %d enemy hits, %d teleports, %d deaths, %d clears\n", reached.jumps,
                reached.enemyHits, reached.teleports, reached.deaths, reached.clears);
}

// Stages of 10k to 200k tiles made of copies of the installed stage with the
// most tiles of those with enemies, with extra tiles left, right, above and
// below the map. Only the copy the ball starts in keeps its enemies, so that
// walking the whole tables stays affordable.
TEST_F(IndexedPlay, BigStagesPlayAsWithTheWholeTables)
{
    pomrel::MapFile biggest;
    for (const std::string& set : installedStageSets()) {
        ASSERT_TRUE(loadStageSet(set.c_str())) << set;
        for (int32_t i = 0; i < stageCount; ++i) {
            pomrel::MapFile m = installedMap(mapFiles[i]);
            if (!m.enemies.empty() && m.tiles.size() > biggest.tiles.size())
                biggest = m;
        }
    }
    ASSERT_GT(biggest.tiles.size(), 0u) << "no installed stage has enemies";

    struct Size {
        int32_t tiles;
        int32_t steps;
    };
    for (const Size& size : {Size{10000, 1500}, Size{50000, 500}, Size{200000, 150}}) {
        // As square as the largest map a loader takes allows.
        const int32_t copies = int32_t((size.tiles + biggest.tiles.size() - 1) / biggest.tiles.size());
        int32_t across = 1;
        while (across * across < copies && (across + 1) * biggest.width <= pomrel::kMaxMapSide)
            ++across;
        const int32_t down = (copies + across - 1) / across;
        pomrel::MapFile big = tiled_map::tiled(biggest, across, down, 1);
        ASSERT_LE(big.height, pomrel::kMaxMapSide);
        for (int32_t off : {-3, -1})
            big.tiles.push_back({off, 5, pomrel::TILE_PLAIN});
        big.tiles.push_back({big.width + 2, big.height - 3, pomrel::TILE_DEADLY});
        big.tiles.push_back({7, -4, pomrel::TILE_SPRING, 9});
        big.tiles.push_back({7, big.height + 4, pomrel::TILE_PLAIN});
        big.bonusCount = pomrel::countBonuses(big.tiles);
        const std::string file = "BIG" + std::to_string(size.tiles) + ".MAP";
        writeMap(file, big);
        SCOPED_TRACE(std::to_string(big.tiles.size()) + " tiles, " + std::to_string(big.enemies.size()) + " enemies");
        expectSamePlay(file, 3, size.steps);
    }
}

// The tiles' animations step in groups; a snapshot must still carry each
// tile's state, and a restored one must go on from there.
TEST_F(IndexedPlay, ARestoredSnapshotShowsTheTilesAsTheyWere)
{
    ASSERT_TRUE(loadStageSet("DEFAULT.STG"));
    seedRandom(5);
    ASSERT_TRUE(startAttempt(mapFiles[0]));
    const auto shownAnims = [] {
        std::vector<std::array<int32_t, 4>> shown;
        for (int32_t i = 0; i < currentMap.mapTileCount; ++i) {
            const AnimPlayer a = shownTileAnim(currentPlay, i);
            shown.push_back({a.sequence, a.frame, a.ticksLeft, a.running});
        }
        for (int32_t i = 0; i < currentMap.bonusCount; ++i) {
            const AnimPlayer a = shownBonusAnim(currentPlay, i);
            shown.push_back({a.sequence, a.frame, a.ticksLeft, a.running});
        }
        return shown;
    };
    for (int i = 0; i < 37; ++i)
        stepAttempt(STEER_NONE);
    const AttemptSnapshot snapshot = saveAttempt();
    for (int i = 0; i < 23; ++i)
        stepAttempt(STEER_NONE);
    const auto later = shownAnims();
    restoreAttempt(snapshot);
    for (int i = 0; i < 23; ++i)
        stepAttempt(STEER_NONE);
    EXPECT_TRUE(shownAnims() == later);
}

} // namespace
