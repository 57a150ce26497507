// The stored form of a run of numbers, for building and checking fixture files.
#pragma once

#include "common/encoding.h"

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> numberBytes(const std::vector<int32_t>& values)
{
    pomrel::ByteWriter writer;
    for (int32_t v : values)
        writer.writeInt(v);
    return writer.bytes();
}

// The numbers stored in bytes, in order; a cut last number is left out.
inline std::vector<int32_t> numbersOf(const std::vector<uint8_t>& bytes)
{
    pomrel::ByteReader reader(bytes);
    std::vector<int32_t> numbers;
    while (reader.remaining() >= 4)
        numbers.push_back(reader.readInt());
    return numbers;
}
