// The launcher's own file ("loader.dat"): its three list positions as numbers,
// no header.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

// The numbers as stored; the launcher decides what it can show of them.
struct LoaderRecord {
    int32_t resolution = 0;
    int32_t colorDepth = 0;
    int32_t renderingMethod = 0;

    bool operator==(const LoaderRecord&) const = default;
};

// Numbers missing from a short file read as 0; bytes after the third are ignored.
LoaderRecord parseLoaderFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> writeLoaderFile(const LoaderRecord& loader);

} // namespace pomrel
