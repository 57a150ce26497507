// Big stages made from a real one: copies of it laid side by side and one
// above the other, enemies, springs and teleports included, for tests and
// benchmarks that need many tiles and enemies of the kinds real stages have.
#pragma once

#include "common/map_format.h"

#include <algorithm>
#include <cstdint>

namespace tiled_map {

// `across` x `down` copies of `stage`. Teleports lead to the same place in
// their own copy. Only the first `enemyCopies` copies (row by row) keep their
// enemies. The ball starts where it starts in the first copy.
inline pomrel::MapFile tiled(const pomrel::MapFile& stage, int32_t across, int32_t down,
                             int32_t enemyCopies = INT32_MAX)
{
    pomrel::MapFile big = stage;
    big.width = stage.width * across;
    big.height = stage.height * down;
    big.tiles.clear();
    big.enemies.clear();
    big.tiles.reserve(stage.tiles.size() * std::size_t(across * down));
    int32_t copy = 0;
    for (int32_t d = 0; d < down; ++d) {
        for (int32_t a = 0; a < across; ++a, ++copy) {
            const int32_t dx = a * stage.width, dy = d * stage.height;
            for (pomrel::TileRecord t : stage.tiles) {
                t.x += dx;
                t.y += dy;
                if (t.type == pomrel::TILE_TELEPORT) {
                    t.flag1 += dx * 16;
                    t.flag2 += dy * 16;
                }
                big.tiles.push_back(t);
            }
            if (copy >= enemyCopies)
                continue;
            for (pomrel::EnemyRecord e : stage.enemies) {
                e.x += dx;
                e.y += dy;
                big.enemies.push_back(e);
            }
        }
    }
    big.bonusCount = pomrel::countBonuses(big.tiles);
    return big;
}

// The map cut to `width` x `height` cells: what starts outside is left out.
inline pomrel::MapFile cropped(pomrel::MapFile map, int32_t width, int32_t height)
{
    const auto outside = [&](int32_t x, int32_t y) { return x < 0 || y < 0 || x >= width || y >= height; };
    std::erase_if(map.tiles, [&](const pomrel::TileRecord& t) { return outside(t.x, t.y); });
    std::erase_if(map.enemies, [&](const pomrel::EnemyRecord& e) { return outside(e.x, e.y); });
    map.width = width;
    map.height = height;
    map.bonusCount = pomrel::countBonuses(map.tiles);
    return map;
}

} // namespace tiled_map
