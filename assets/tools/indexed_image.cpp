/*
 * Copies images onto each other and turns an image into the bytes of an uncompressed 8-bit Windows
 * BMP over the game palette. encodeBmp writes the 14-byte file header, the 40-byte info header,
 * the palette as blue-green-red-zero quads and then the pixel rows, all little-endian through
 * put16 and put32. writeBmp rejects empty images and passes the bytes to the file writer.
 */
#include "indexed_image.h"

#include "palette.h"

#include "common/encoding.h"

#include <stdexcept>

namespace assets {

void IndexedImage::blit(const IndexedImage& src, int x, int y, bool masked)
{
    for (int sy = 0; sy < src.height; ++sy) {
        for (int sx = 0; sx < src.width; ++sx) {
            uint8_t c = src.at(sx, sy);
            if (masked && c == kClear)
                continue;
            set(x + sx, y + sy, c);
        }
    }
}

namespace {

void put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t((v >> (8 * i)) & 0xFF));
}

} // namespace

std::vector<uint8_t> encodeBmp(const IndexedImage& image)
{
    // BMP rows are padded to a multiple of 4 bytes, so width 321 gives 324.
    const uint32_t rowSize = (uint32_t(image.width) + 3u) & ~3u;
    const uint32_t paletteBytes = kPaletteSize * 4;
    const uint32_t dataOffset = 14 + 40 + paletteBytes;
    const uint32_t dataSize = rowSize * uint32_t(image.height);

    std::vector<uint8_t> out;
    out.reserve(dataOffset + dataSize);
    // File header.
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + dataSize);
    put32(out, 0);
    put32(out, dataOffset);
    // Info header: bottom-up rows, 8 bits, no compression, full palette.
    put32(out, 40);
    put32(out, uint32_t(image.width));
    put32(out, uint32_t(image.height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, dataSize);
    // 2835 pixels per metre is about 72 dpi, on both axes.
    put32(out, 2835);
    put32(out, 2835);
    put32(out, kPaletteSize);
    put32(out, 0);
    for (const Rgb& c : gamePalette()) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    // Rows are stored bottom-up, to match the positive height written in the header.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            out.push_back(image.at(x, y));
        for (uint32_t pad = uint32_t(image.width); pad < rowSize; ++pad)
            out.push_back(0);
    }
    return out;
}

void writeBmp(const std::string& path, const IndexedImage& image)
{
    if (image.width <= 0 || image.height <= 0)
        throw std::runtime_error("empty picture for " + path);
    if (!pomrel::writeFileBytes(path, encodeBmp(image)))
        throw std::runtime_error("cannot write " + path);
}

} // namespace assets
