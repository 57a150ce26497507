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
