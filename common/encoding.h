// The binary encoding shared by the game and the tools: numbers are 32-bit
// little-endian two's-complement integers, strings a number n followed by n
// single-byte characters, flags the number 1 or 0, magics raw characters.
#pragma once

#include "common/file_reading.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pomrel {

// Stored strings pass through an 80-byte buffer, so at most 79 bytes survive.
inline constexpr std::size_t kStringBufferSize = 80;

int32_t decodeInt(const uint8_t* bytes);
void encodeInt(int32_t value, uint8_t* bytes);

// Reads items from a block of bytes. Reads never go past the end: a number
// that is cut short reads as 0 and `ended()` turns true, so a loader can tell
// that the data ran out.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    int32_t readInt();
    // Consumes the whole stored string but keeps at most fieldSize - 1 bytes
    // (and never more than 79), up to the first zero byte. A negative count is
    // an empty text.
    std::string readString(std::size_t fieldSize = kStringBufferSize);
    bool readBool() { return readInt() == 1; }
    // n raw characters without a count (a magic).
    std::string readRaw(std::size_t n);

    bool ended() const { return ended_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }

private:
    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

class ByteWriter {
public:
    void writeInt(int32_t value);
    void writeString(std::string_view text);
    void writeBool(bool flag) { writeInt(flag ? 1 : 0); }
    // Characters without a count (a magic, or the data-file creator's raw items).
    void writeRaw(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Whole-file reading (readFileBytes) lives in file_reading.h. The path is
// used as given (resolve it first).
// Saves the whole file (common/file_write.cpp): an existing file is replaced
// in one step and keeps its permissions, or stays as it was when anything
// fails; a read-only file is refused. Returns false on any failure, with the
// reason in errno.
bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes);

} // namespace pomrel
