#include "encoding.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <unistd.h>

namespace pomrel {

int32_t decodeInt(const uint8_t* bytes)
{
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

int32_t readInt(std::istream& in)
{
    char b[4];
    if (!in.read(b, 4))
        return 0;
    return decodeInt(reinterpret_cast<const uint8_t*>(b));
}

std::string readString(std::istream& in, std::size_t fieldSize)
{
    const int32_t count = readInt(in);
    if (count <= 0)
        return {};
    // Keep what fits, skip the rest, stop at the end of the stream.
    std::string kept(kStringBufferSize, '\0');
    in.read(kept.data(), std::streamsize(std::min<std::size_t>(std::size_t(count), kept.size())));
    const auto got = std::size_t(in.gcount());
    if (std::size_t(count) > got && in)
        in.ignore(std::streamsize(std::size_t(count) - got));
    return keptText(kept.data(), got, fieldSize);
}

bool readBool(std::istream& in) { return readInt(in) == 1; }

void writeInt(std::ostream& out, int32_t value)
{
    uint8_t b[4];
    encodeInt(value, b);
    out.write(reinterpret_cast<const char*>(b), 4);
}

void writeString(std::ostream& out, std::string_view text)
{
    writeInt(out, int32_t(text.size()));
    writeRaw(out, text);
}

void writeBool(std::ostream& out, bool flag) { writeInt(out, flag ? 1 : 0); }

void writeRaw(std::ostream& out, std::string_view text) { out.write(text.data(), std::streamsize(text.size())); }

bool writeFileBytes(const std::string& path, std::span<const uint8_t> bytes)
{
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0)
        return true;
    std::remove(temp.c_str());
    return false;
}

} // namespace pomrel
