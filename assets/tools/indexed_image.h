// An 8-bit picture over the game palette, the form every generated bitmap
// takes before it is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // row-major, top row first

    IndexedImage() = default;
    IndexedImage(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    void set(int x, int y, uint8_t c)
    {
        if (contains(x, y))
            at(x, y) = c;
    }
    // Copies `src` to (x, y); with `masked`, index 0 of the source is skipped.
    void blit(const IndexedImage& src, int x, int y, bool masked = false);
};

// Writes an uncompressed 8-bit BMP with the game palette. Throws on failure.
void writeBmp(const std::string& path, const IndexedImage& image);
// Serialises the same file in memory.
std::vector<uint8_t> encodeBmp(const IndexedImage& image);

} // namespace assets
