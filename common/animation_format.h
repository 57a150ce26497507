// Animation files (".ANM"): numbers only, no magic. A count of sequences,
// then for each sequence its frame count, the cells of all frames, the
// durations of all frames, the frame to loop to (-1: go on with another
// sequence) and that next sequence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pomrel {

// Far beyond any animation the tools make; larger files are refused before
// they are read.
inline constexpr std::size_t kMaxAnimationFileBytes = std::size_t(4) << 20;

struct AnimationFrameRecord {
    int32_t cell = 0;     // column of the frame's cell in the strip
    int32_t duration = 0; // logic steps; 0 stops the animation on this frame

    bool operator==(const AnimationFrameRecord&) const = default;
};

struct AnimationSequenceRecord {
    std::vector<AnimationFrameRecord> frames;
    int32_t loopTo = 0;
    int32_t next = 0;

    bool operator==(const AnimationSequenceRecord&) const = default;
};

struct AnimationParseResult {
    bool ok = false;
    // Why the data was refused, for the log; empty when ok.
    std::string error;
    std::vector<AnimationSequenceRecord> sequences;
};

// Reads a whole animation file from its bytes. Every count is checked against
// the bytes left before anything is allocated, so a damaged or hostile file is
// refused rather than read past its end. Indices inside the data (loopTo,
// next, cells) are kept as stored; players guard against those at run time.
// Bytes after the last sequence are ignored.
AnimationParseResult parseAnimation(std::span<const uint8_t> bytes);

} // namespace pomrel
