// The stored form of a run of numbers, for building and checking fixture files.
#pragma once

#include "common/encoding.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

inline std::vector<uint8_t> numberBytes(std::initializer_list<int32_t> values)
{
    pomrel::ByteWriter writer;
    for (int32_t v : values)
        writer.writeInt(v);
    return writer.bytes();
}
