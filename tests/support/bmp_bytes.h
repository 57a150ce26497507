// Small BMP files built in the test, well-formed unless a test changes a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bmp_bytes {

using Bytes = std::vector<uint8_t>;

// Field offsets in a file with the 40-byte info header.
inline constexpr std::size_t kDataOffsetAt = 10, kInfoSizeAt = 14, kWidthAt = 18, kHeightAt = 22, kPlanesAt = 26,
                             kBitsAt = 28, kCompressionAt = 30, kColoursAt = 46;

inline void put(Bytes& b, std::size_t at, uint32_t v, int n = 4)
{
    for (int i = 0; i < n; ++i)
        b[at + std::size_t(i)] = uint8_t(v >> (8 * i));
}

// A well-formed bottom-up picture with a full palette for 8 bits or fewer.
// Uncompressed pictures get zero pixels; compressed ones the given runs.
inline Bytes bmp(int32_t w, int32_t h, uint16_t bits, uint32_t compression = 0, const Bytes& runs = {})
{
    const uint32_t colours = bits <= 8 ? 1u << bits : 0;
    const uint32_t offset = 14 + 40 + (compression == 3 ? 12 : 0) + colours * 4;
    const uint32_t rowBytes = (uint32_t(w) * bits + 31) / 32 * 4;
    Bytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, kDataOffsetAt, offset);
    put(b, kInfoSizeAt, 40);
    put(b, kWidthAt, uint32_t(w));
    put(b, kHeightAt, uint32_t(h));
    put(b, kPlanesAt, 1, 2);
    put(b, kBitsAt, bits, 2);
    put(b, kCompressionAt, compression);
    if (compression == 1 || compression == 2)
        b.insert(b.end(), runs.begin(), runs.end());
    else
        b.resize(offset + rowBytes * uint32_t(h), 0);
    put(b, 2, uint32_t(b.size()));
    return b;
}

inline Bytes with(Bytes b, std::size_t at, uint32_t v, int n = 4)
{
    put(b, at, v, n);
    return b;
}

inline Bytes os2(uint16_t w, uint16_t h, uint16_t bits)
{
    const uint32_t offset = 14 + 12 + (bits <= 8 ? (1u << bits) * 3 : 0);
    Bytes b(offset + (uint32_t(w) * bits + 31) / 32 * 4 * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, kDataOffsetAt, offset);
    put(b, kInfoSizeAt, 12);
    put(b, 18, w, 2);
    put(b, 20, h, 2);
    put(b, 22, 1, 2);
    put(b, 24, bits, 2);
    return b;
}

} // namespace bmp_bytes
