/*
 * Parses an animation file into its sequence records. The result holds either every sequence with
 * ok set, or an error text with ok false and no sequences. Before any vector is sized, each count
 * is compared with the bytes still unread. Reads go through ByteReader, whose ended flag shows
 * when a count was cut short.
 */
#include "animation_format.h"

#include "encoding.h"

namespace pomrel {

namespace {

constexpr std::size_t kNumberSize = 4;
// The smallest sequence: a frame count of 0, loopTo and next.
constexpr std::size_t kEmptySequenceSize = 3 * kNumberSize;
// Each frame adds a cell and a duration.
constexpr std::size_t kFrameSize = 2 * kNumberSize;

AnimationParseResult refuse(std::string error)
{
    AnimationParseResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

AnimationParseResult parseAnimation(std::span<const uint8_t> bytes)
{
    ByteReader reader(bytes);
    const int32_t sequenceCount = reader.readInt();
    if (reader.ended())
        return refuse("no sequence count");
    if (sequenceCount < 0)
        return refuse("negative sequence count " + std::to_string(sequenceCount));
    // Dividing the remaining bytes, rather than multiplying the count, cannot overflow: with 100
    // bytes left, at most 8 sequences of 12 bytes pass. Each sequence is still checked again on
    // its own below.
    if (std::size_t(sequenceCount) > reader.remaining() / kEmptySequenceSize)
        return refuse("sequence count " + std::to_string(sequenceCount) + " exceeds the file");

    AnimationParseResult result;
    result.sequences.resize(std::size_t(sequenceCount));
    for (int32_t s = 0; s < sequenceCount; ++s) {
        AnimationSequenceRecord& sequence = result.sequences[std::size_t(s)];
        const int32_t frameCount = reader.readInt();
        if (reader.ended())
            return refuse("sequence " + std::to_string(s) + " is cut short");
        if (frameCount < 0)
            return refuse("sequence " + std::to_string(s) + " has negative frame count " + std::to_string(frameCount));
        // The frames and the two numbers after them must all still be there.
        const std::size_t needed = std::size_t(frameCount) * kFrameSize + 2 * kNumberSize;
        // The division clause keeps frames within the bytes left, and the second clause adds
        // loopTo and next. For example, with 20 bytes left, 2 frames need 16 + 8 = 24 bytes and
        // are refused.
        if (std::size_t(frameCount) > reader.remaining() / kFrameSize || needed > reader.remaining())
            return refuse("sequence " + std::to_string(s) + " frame count " + std::to_string(frameCount) +
                          " exceeds the file");

        sequence.frames.resize(std::size_t(frameCount));
        // All cells are read before all durations, in the stored order. The check above means none
        // of these reads can run out.
        for (auto& frame : sequence.frames)
            frame.cell = reader.readInt();
        for (auto& frame : sequence.frames)
            frame.duration = reader.readInt();
        sequence.loopTo = reader.readInt();
        sequence.next = reader.readInt();
    }
    result.ok = true;
    return result;
}

} // namespace pomrel
