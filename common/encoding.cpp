/*
 * Implements the shared encoding. decodeInt and encodeInt convert little-endian numbers.
 * ByteReader reads numbers, strings and raw bytes from a span without reading past its end, and
 * ByteWriter appends the same items to a growing vector.
 */
#include "encoding.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace pomrel {

int32_t decodeInt(const uint8_t* bytes)
{
    // For example, bytes 01 00 00 00 read as 1, and FF FF FF FF read as -1 after the cast.
    const uint32_t v =
        uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return int32_t(v);
}

void encodeInt(int32_t value, uint8_t* bytes)
{
    const auto v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(v >> (8 * i));
}

namespace {

// What survives of a stored string: up to the first zero byte, at most
// min(79, fieldSize - 1) bytes.
std::string keptText(const char* chars, std::size_t n, std::size_t fieldSize)
{
    // A field of 40 keeps 39 bytes and a field of 200 keeps 79. A field of 0 is taken as 1, so it
    // keeps nothing.
    const std::size_t limit = std::min(kStringBufferSize, std::max<std::size_t>(fieldSize, 1)) - 1;
    std::string text(chars, std::min(n, limit));
    if (const auto zero = text.find('\0'); zero != std::string::npos)
        text.resize(zero);
    return text;
}

} // namespace

int32_t ByteReader::readInt()
{
    if (remaining() < 4) {
        // Moving to the end makes every later read run out too.
        pos_ = data_.size();
        ended_ = true;
        return 0;
    }
    const int32_t v = decodeInt(data_.data() + pos_);
    pos_ += 4;
    return v;
}

std::string ByteReader::readString(std::size_t fieldSize)
{
    const int32_t count = readInt();
    // A count of 0 or less consumes nothing beyond the count itself.
    if (count <= 0)
        return {};
    std::size_t n = std::size_t(count);
    if (n > remaining()) {
        n = remaining();
        ended_ = true;
    }
    std::string text = keptText(reinterpret_cast<const char*>(data_.data() + pos_), n, fieldSize);
    pos_ += n;
    return text;
}

std::string ByteReader::readRaw(std::size_t n)
{
    if (n > remaining()) {
        n = remaining();
        ended_ = true;
    }
    std::string text(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return text;
}

void ByteWriter::writeInt(int32_t value)
{
    uint8_t b[4];
    encodeInt(value, b);
    bytes_.insert(bytes_.end(), b, b + 4);
}

void ByteWriter::writeString(std::string_view text)
{
    writeInt(int32_t(text.size()));
    writeRaw(text);
}

void ByteWriter::writeRaw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

} // namespace pomrel
