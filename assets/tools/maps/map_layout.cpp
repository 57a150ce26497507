/*
 * Compiles a stage written as text into a map file. Header lines set the names and the clock, key
 * lines (from the map itself or from a legend file) bind one character each to a Key, and a layout
 * block gives one character per cell. readKey turns a key line into a Key. readMapLayout first
 * collects keys and rows, then walks the grid: once for the start, the targets and the cup count,
 * once to hand each pick-up to the cell below it, and once to emit tile and enemy records in row
 * order. Tile names become tileset entry indices through tilesetEntriesNamed, and a name must
 * match exactly one entry.
 */
#include "map_layout.h"

#include "text_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

namespace assets {
namespace {

// The kinds a layout character can stand for. Only Tile cells produce tiles of their own; Gold and
// Cup cells give their bonus to the cell below.
enum class KeyKind { Empty, Tile, Gold, Cup, Start, Target, Enemy };

// One parsed key line. tileName, type, flag1, teleportTarget and solid matter only for Tile keys,
// and enemy only for Enemy keys; a bare tile key stays a solid TILE_PLAIN.
struct Key {
    KeyKind kind = KeyKind::Empty;
    std::string tileName;
    int type = pomrel::TILE_PLAIN;
    int flag1 = 0;
    char teleportTarget = 0;
    bool solid = true;
    pomrel::EnemyRecord enemy;
};

std::string upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Gives the index of the single tileset entry a tile name matches, and fails when it matches none
// or more than one.
int findEntry(const pomrel::TilesetFile& tileset, const std::string& name, SourceLines& src)
{
    const std::vector<int> found = tilesetEntriesNamed(tileset, name);
    if (found.size() > 1)
        src.fail("tile name " + name + " matches two tileset entries");
    if (found.empty())
        src.fail("the tileset has no tile named " + name);
    return found.front();
}

Key readKey(const std::vector<std::string>& w, SourceLines& src)
{
    // w: key <c> <kind> ...
    Key k;
    const std::string& kind = w.at(2);
    if (kind == "empty")
        k.kind = KeyKind::Empty;
    else if (kind == "gold")
        k.kind = KeyKind::Gold;
    else if (kind == "cup")
        k.kind = KeyKind::Cup;
    else if (kind == "start")
        k.kind = KeyKind::Start;
    else if (kind == "target")
        k.kind = KeyKind::Target;
    else if (kind == "tile") {
        k.kind = KeyKind::Tile;
        k.tileName = w.at(3);
        // Options are read left to right. spring and teleport take the next word as their value,
        // and a later kind option replaces an earlier one, so "deadly exit" gives an exit.
        for (size_t i = 4; i < w.size(); ++i) {
            if (w[i] == "spring") {
                k.type = pomrel::TILE_SPRING;
                k.flag1 = parseInt(w.at(++i));
            } else if (w[i] == "deadly")
                k.type = pomrel::TILE_DEADLY;
            else if (w[i] == "turn")
                k.type = pomrel::TILE_TURN;
            else if (w[i] == "exit")
                k.type = pomrel::TILE_EXIT;
            else if (w[i] == "teleport") {
                k.type = pomrel::TILE_TELEPORT;
                const std::string& target = w.at(++i);
                if (target.size() != 1)
                    src.fail("a teleport names its target by one key");
                k.teleportTarget = target[0];
            } else if (w[i] == "open")
                k.solid = false;
            else
                src.fail("unknown tile option " + w[i]);
        }
        // This is checked after every option has been read, so both "open spring 5" and "spring 5
        // open" fail.
        if (!k.solid && k.type != pomrel::TILE_PLAIN)
            src.fail("springs, spikes, markers, exits and teleports act only when solid");
    } else if (kind == "enemy") {
        k.kind = KeyKind::Enemy;
        const std::string& what = w.at(3);
        if (what == "happy")
            k.enemy.type = pomrel::ENEMY_HAPPY;
        else if (what == "evil")
            k.enemy.type = pomrel::ENEMY_EVIL;
        else if (what == "pusher")
            k.enemy.type = pomrel::ENEMY_OTHER_BALL;
        else
            src.fail("enemies are happy, evil or pusher");
        // An enemy moves in direction 1 at speed 100 unless its options say otherwise; its other
        // fields keep the EnemyRecord defaults.
        k.enemy.direction = 1;
        k.enemy.maxSpeed = 100;
        for (size_t i = 4; i < w.size(); ++i) {
            // Every enemy option takes one value, and the value is read before the option name is
            // checked. A final option with no value therefore throws out_of_range from at(), and
            // the ++i below steps over the value.
            int value = parseInt(w.at(i + 1));
            if (w[i] == "dir")
                k.enemy.direction = value;
            else if (w[i] == "speed")
                k.enemy.maxSpeed = value;
            else if (w[i] == "accel")
                k.enemy.accel = value;
            else if (w[i] == "fall")
                k.enemy.maxFallSpeed = value;
            else if (w[i] == "jump") {
                // jump switches the enemy to aiType 1 and stores its value in aiFlag1.
                k.enemy.aiType = 1;
                k.enemy.aiFlag1 = value;
            } else
                src.fail("unknown enemy option " + w[i]);
            ++i;
        }
        // Speeds are in hundredths of a pixel per step. "speed 50" with the default direction 1
        // fails, but "speed 50 dir 0" passes.
        if (k.enemy.maxSpeed < 100 && k.enemy.direction != 0)
            src.fail("an enemy slower than 100 never moves a pixel");
    } else
        src.fail("unknown key kind " + kind);
    return k;
}

// Adds the key lines of a shared legend file to the same map that holds the layout's own keys. A
// character defined again, here or later in the layout, replaces the earlier key.
void readLegendFile(const std::string& path, std::map<char, Key>& keys)
{
    SourceLines legend(path);
    std::string line;
    while (legend.next(line)) {
        if (isBlankOrComment(line))
            continue;
        auto w = splitWords(line);
        if (w[0] != "key" || w.size() < 3 || w[1].size() != 1)
            legend.fail("legend lines read: key <character> <kind> ...");
        try {
            keys[w[1][0]] = readKey(w, legend);
        } catch (const std::exception& e) {
            // readKey errors, including out_of_range from a missing word, are passed on through
            // the legend's fail, so they are reported against the legend source.
            legend.fail(e.what());
        }
    }
}

} // namespace

// Compares names without regard to case, using the stem of each entry's bitmap path, with
// backslashes turned to slashes first. "top" matches TR_TOP.BMP through the "_TOP" suffix and also
// TOP.BMP exactly, so a tileset holding both files gives two entries.
std::vector<int> tilesetEntriesNamed(const pomrel::TilesetFile& tileset, const std::string& name)
{
    std::vector<int> found;
    const std::string want = upper(name);
    for (size_t i = 0; i < tileset.entries.size(); ++i) {
        std::string path = tileset.entries[i].bitmapPath;
        std::replace(path.begin(), path.end(), '\\', '/');
        const std::string stem = upper(std::filesystem::path(path).stem().string());
        if (stem == want || (stem.size() > want.size() && stem.ends_with("_" + want)))
            found.push_back(int(i));
    }
    return found;
}

CompiledMap readMapLayout(SourceLines& src, const std::string& folder,
                          const std::function<pomrel::TilesetFile(const std::string&)>& readTileset)
{
    CompiledMap out;
    pomrel::MapFile& m = out.map;
    std::map<char, Key> keys;
    std::vector<std::string> rows;
    // The clock is 90 seconds when no clock line is given.
    int clock = 90;

    std::string line;
    while (src.next(line)) {
        if (isBlankOrComment(line))
            continue;
        auto w = splitWords(line);
        try {
            if (w[0] == "name")
                m.mapName = w.at(1);
            else if (w[0] == "song")
                m.songName = w.at(1);
            else if (w[0] == "tileset")
                m.tilesetName = w.at(1);
            else if (w[0] == "background")
                m.backgroundName = w.at(1);
            else if (w[0] == "clock")
                clock = parseInt(w.at(1));
            else if (w[0] == "legend")
                readLegendFile((std::filesystem::path(folder) / w.at(1)).string(), keys);
            else if (w[0] == "key") {
                if (w.size() < 3 || w[1].size() != 1)
                    src.fail("key <character> <kind> ...");
                keys[w[1][0]] = readKey(w, src);
            } else if (w[0] == "layout") {
                std::string row;
                // Layout rows are taken as they stand, spaces included, up to the first empty line
                // or the end of the file. A second layout line adds more rows.
                while (src.next(row) && !row.empty())
                    rows.push_back(row);
            } else
                src.fail("unknown line: " + w[0]);
        } catch (const std::out_of_range&) {
            src.fail("a value is missing");
        } catch (const std::invalid_argument& e) {
            src.fail(e.what());
        }
    }
    if (m.mapName.empty() || m.songName.empty() || m.tilesetName.empty() || m.backgroundName.empty())
        src.fail("name, song, tileset and background must all be given");
    if (m.mapName.size() > 39 || m.songName.size() > 39 || m.tilesetName.size() > 39)
        src.fail("name, song and tileset hold at most 39 characters");
    if (clock != 90 && clock != 120 && clock != 150)
        src.fail("the clock runs 90, 120 or 150 seconds");
    // The clock is stored as an index: 90 gives 0, 120 gives 1 and 150 gives 2.
    m.timerChoice = (clock - 90) / 30;
    if (rows.empty())
        src.fail("the map has no layout");
    for (const std::string& r : rows)
        if (r.size() != rows[0].size())
            src.fail("layout rows differ in width");
    m.width = int32_t(rows[0].size());
    m.height = int32_t(rows.size());
    if (m.width < 20 || m.height < 15)
        src.fail("a map is at least 20x15 cells, the size of the view");

    out.tilesetName = m.tilesetName;
    const pomrel::TilesetFile tileset = readTileset(m.tilesetName);
    // Finds the key for one layout cell, and fails on a character that no key or legend line
    // defined.
    auto keyAt = [&](int x, int y) -> const Key& {
        char c = rows[size_t(y)][size_t(x)];
        auto it = keys.find(c);
        if (it == keys.end())
            src.fail(std::string("no key for '") + c + "' in the layout");
        return it->second;
    };

    // Cells first: which hold a tile, and where the targets are.
    std::map<char, std::pair<int, int>> targets;
    std::optional<std::pair<int, int>> start;
    int cups = 0;
    // Each target character may appear only once, because a teleport names its destination by that
    // character.
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const Key& k = keyAt(x, y);
            char c = rows[size_t(y)][size_t(x)];
            if (k.kind == KeyKind::Target) {
                if (targets.count(c))
                    src.fail(std::string("target '") + c + "' appears twice");
                targets[c] = {x, y};
            } else if (k.kind == KeyKind::Start) {
                if (start)
                    src.fail("the map has two starts");
                start = std::make_pair(x, y);
            } else if (k.kind == KeyKind::Cup)
                ++cups;
        }
    if (!start)
        src.fail("the map has no start");
    if (cups != 1)
        src.fail("every map holds exactly one cup, this one " + std::to_string(cups));
    // Cells are 16 pixels square, so a start in cell (3, 5) becomes pixel position (48, 80).
    m.startX = start->first * 16;
    m.startY = start->second * 16;

    // Pick-ups belong to the tile in the cell below.
    std::map<std::pair<int, int>, int> bonusBelow; // carrier cell -> bonus
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const Key& k = keyAt(x, y);
            if (k.kind != KeyKind::Gold && k.kind != KeyKind::Cup)
                continue;
            if (y + 1 >= m.height)
                src.fail("a pick-up in the bottom row has no cell below it");
            // The bonus is stored under the cell that carries it: gold at (4, 7) is stored under
            // (4, 8).
            bonusBelow[{x, y + 1}] = k.kind == KeyKind::Gold ? pomrel::BONUS_GOLD : pomrel::BONUS_CUP;
        }

    // This is looked up before the tile pass, so a tileset with no EMPTY entry fails the map even
    // when no pick-up floats in the air.
    const int emptyEntry = [&] {
        for (const auto& [c, k] : keys)
            if (k.kind == KeyKind::Tile && upper(k.tileName) == "EMPTY")
                return findEntry(tileset, k.tileName, src);
        return findEntry(tileset, "EMPTY", src);
    }();

    bool solidExit = false;
    // Tiles row by row, as the editor stores them.
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            const Key& k = keyAt(x, y);
            auto bonus = bonusBelow.find({x, y});
            int carried = bonus == bonusBelow.end() ? pomrel::BONUS_NONE : bonus->second;
            if (k.kind == KeyKind::Tile) {
                pomrel::TileRecord t;
                t.x = x;
                t.y = y;
                t.type = k.type;
                t.image = findEntry(tileset, k.tileName, src);
                t.obstruction = k.solid ? 1 : 0;
                t.bonus = carried;
                if (k.type == pomrel::TILE_SPRING)
                    t.flag1 = k.flag1;
                if (k.type == pomrel::TILE_TELEPORT) {
                    auto target = targets.find(k.teleportTarget);
                    if (target == targets.end())
                        src.fail(std::string("teleport target '") + k.teleportTarget + "' is not in the layout");
                    // A teleport stores its target in pixels, so a target in cell (7, 2) gives
                    // flag1 112 and flag2 32.
                    t.flag1 = target->second.first * 16;
                    t.flag2 = target->second.second * 16;
                }
                // readKey refuses "open" on an exit, so every exit tile is solid and sets this
                // flag.
                if (k.type == pomrel::TILE_EXIT)
                    solidExit = true;
                m.tiles.push_back(t);
            } else if (carried != pomrel::BONUS_NONE) {
                // A pick-up floating in the air: an open, empty carrier tile.
                pomrel::TileRecord t;
                t.x = x;
                t.y = y;
                t.image = emptyEntry;
                t.obstruction = 0;
                t.bonus = carried;
                m.tiles.push_back(t);
            }
            // An enemy cell has no tile of its own, but the branch above can still give it an open
            // carrier tile when a pick-up sits right over it.
            if (k.kind == KeyKind::Enemy) {
                pomrel::EnemyRecord e = k.enemy;
                e.x = x;
                // The stored row is the cell's row plus two. With a height of 15, an enemy in row
                // 12 is stored in row 14 and passes the check below, while an enemy in row 13 or
                // 14 fails.
                e.y = y + 2; // the game places an enemy two cells above its record
                // The editor refuses a record outside its grid, so an enemy
                // may not stand in the last row: its record would be below it.
                if (e.y >= m.height)
                    src.fail("an enemy in row " + std::to_string(y) + " is stored in row " + std::to_string(e.y) +
                             ", outside the map; make the map taller");
                m.enemies.push_back(e);
            }
        }
    }
    if (!solidExit)
        src.fail("the map has no exit");
    // The tile checked here is the first one in row order, so it depends on which tiled cell comes
    // first in the layout.
    if (!m.tiles.empty() && m.tiles.front().type == pomrel::TILE_TURN)
        src.fail("the first tile must not be a turn marker: enemies start as if they had just turned on tile 0");
    // The bonus count is taken from the finished tile list, so it includes the open carrier tiles.
    m.bonusCount = pomrel::countBonuses(m.tiles);
    return out;
}

} // namespace assets
