// A tiny Impulse Tracker module, built byte by byte so the tests depend on
// no music file: one looping square-wave sample struck on the first row of a
// single pattern, which then holds for the rest of it.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

inline std::vector<uint8_t> tinyModule(int rows = 16)
{
    constexpr int headerSize = 0xC0;
    constexpr int orderCount = 2;
    constexpr int sampleHeaderSize = 0x50;
    constexpr int sampleLength = 64;

    std::vector<uint8_t> pattern;
    pattern.insert(pattern.end(), {0x81, 0x03, 60, 1, 0}); // channel 1: note C-5, sample 1
    for (int row = 1; row < rows; ++row)
        pattern.push_back(0);

    const uint32_t sampleHeaderAt = headerSize + orderCount + 4 + 4;
    const uint32_t patternAt = sampleHeaderAt + sampleHeaderSize;
    const uint32_t sampleDataAt = patternAt + 8 + uint32_t(pattern.size());
    std::vector<uint8_t> out(sampleDataAt + sampleLength, 0);

    auto put16 = [&](std::size_t at, uint16_t v) {
        out[at] = uint8_t(v);
        out[at + 1] = uint8_t(v >> 8);
    };
    auto put32 = [&](std::size_t at, uint32_t v) {
        put16(at, uint16_t(v));
        put16(at + 2, uint16_t(v >> 16));
    };

    std::memcpy(&out[0], "IMPM", 4);
    std::memcpy(&out[4], "tiny", 4);
    put16(0x20, orderCount);
    put16(0x22, 0); // instruments
    put16(0x24, 1); // samples
    put16(0x26, 1); // patterns
    put16(0x28, 0x0214);
    put16(0x2A, 0x0214);
    put16(0x2C, 0x0009); // stereo, linear slides
    out[0x30] = 128;     // global volume
    out[0x31] = 48;      // mixing volume
    out[0x32] = 6;       // ticks per row
    out[0x33] = 125;     // tempo
    out[0x34] = 128;     // separation
    for (int ch = 0; ch < 64; ++ch) {
        out[0x40 + ch] = ch == 0 ? 32 : 32 | 128; // only channel 1 is enabled
        out[0x80 + ch] = 64;
    }
    out[headerSize] = 0;       // order 0: pattern 0
    out[headerSize + 1] = 255; // end of song
    put32(headerSize + orderCount, sampleHeaderAt);
    put32(headerSize + orderCount + 4, patternAt);

    const std::size_t s = sampleHeaderAt;
    std::memcpy(&out[s], "IMPS", 4);
    out[s + 0x11] = 64;          // global volume
    out[s + 0x12] = 0x01 | 0x10; // sample present, looped, 8-bit
    out[s + 0x13] = 64;          // default volume
    out[s + 0x2E] = 0x01;        // signed data
    out[s + 0x2F] = 32;          // default pan (not in use)
    put32(s + 0x30, sampleLength);
    put32(s + 0x34, 0);
    put32(s + 0x38, sampleLength);
    put32(s + 0x3C, 8363);
    put32(s + 0x48, sampleDataAt);

    put16(patternAt, uint16_t(pattern.size()));
    put16(patternAt + 2, uint16_t(rows));
    std::memcpy(&out[patternAt + 8], pattern.data(), pattern.size());

    for (int i = 0; i < sampleLength; ++i)
        out[sampleDataAt + i] = uint8_t(i < sampleLength / 2 ? 100 : -100);
    return out;
}
