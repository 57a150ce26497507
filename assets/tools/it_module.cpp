/*
 * Serialises an ItModule into an Impulse Tracker module in sample mode, with no instruments.
 * encodeIt checks the limits and writes the header with its channel and order tables. It reserves
 * zeroed offset tables for samples and patterns, then writes the sample headers, the packed
 * patterns and finally the 16-bit sample data. Each offset is patched into place through Bytes
 * once the position of its target is known. All numbers are little-endian.
 */
#include "it_module.h"

#include <algorithm>
#include <stdexcept>

namespace assets {
namespace {

class Bytes {
public:
    void u8(int v) { data.push_back(uint8_t(v)); }
    void u16(int v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            u8(int((v >> (8 * i)) & 0xFF));
    }
    // This is a fixed-width field that always ends with a zero byte. A 26-byte title keeps at most
    // 25 characters, and shorter text is zero-filled.
    void text(const std::string& s, size_t field)
    {
        for (size_t i = 0; i < field; ++i)
            u8(i < s.size() && i + 1 < field ? s[i] : 0);
    }
    // This overwrites bytes already written; it fills the offset tables and data pointers reserved
    // earlier.
    void patch32(size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            data[at + size_t(i)] = uint8_t((v >> (8 * i)) & 0xFF);
    }
    void patch16(size_t at, int v)
    {
        data[at] = uint8_t(v & 0xFF);
        data[at + 1] = uint8_t((v >> 8) & 0xFF);
    }
    size_t size() const { return data.size(); }
    std::vector<uint8_t> data;
};

std::vector<uint8_t> packPattern(const ItPattern& p)
{
    std::vector<uint8_t> out;
    for (int row = 0; row < p.rows; ++row) {
        for (int ch = 0; ch < kItMaxChannels; ++ch) {
            const ItCell& c = p.cells[size_t(row)][size_t(ch)];
            // Empty cells are left out, so a row is just its non-empty cells followed by a 0 byte.
            if (c.empty())
                continue;
            // Bits 1, 2, 4 and 8 flag the note, sample, volume and command, and only flagged
            // fields follow. A note with a sample gives mask 3 and two bytes after it.
            uint8_t mask = 0;
            if (c.note != kItEmpty)
                mask |= 1;
            if (c.sample)
                mask |= 2;
            if (c.volume >= 0)
                mask |= 4;
            if (c.command)
                mask |= 8;
            // The channel number plus one, with bit 7 set, says that a mask byte follows. Every
            // cell carries its own mask.
            out.push_back(uint8_t((ch + 1) | 0x80));
            out.push_back(mask);
            if (mask & 1)
                out.push_back(c.note);
            if (mask & 2)
                out.push_back(c.sample);
            if (mask & 4)
                out.push_back(uint8_t(std::clamp(c.volume, 0, 64)));
            if (mask & 8) {
                out.push_back(c.command);
                out.push_back(c.commandValue);
            }
        }
        out.push_back(0);
    }
    return out;
}

} // namespace

std::vector<uint8_t> encodeIt(const ItModule& m)
{
    if (m.channelPan.size() > size_t(kItMaxChannels))
        throw std::invalid_argument("too many channels");
    // The order list is written with a trailing 255, so at most 255 real entries fit.
    if (m.orders.empty() || m.orders.size() > 255)
        throw std::invalid_argument("a module needs 1 to 255 orders");
    if (m.samples.size() > 99)
        throw std::invalid_argument("at most 99 samples");
    // Every order must index an existing pattern.
    for (int o : m.orders)
        if (o < 0 || o >= int(m.patterns.size()))
            throw std::invalid_argument("order names a missing pattern");

    const int orderCount = int(m.orders.size()) + 1; // with the end marker
    const int sampleCount = int(m.samples.size());
    const int patternCount = int(m.patterns.size());

    Bytes b;
    for (char c : std::string("IMPM"))
        b.u8(c);
    b.text(m.title, 26);
    b.u16(0x1004); // row highlight: 4 and 16
    b.u16(orderCount);
    b.u16(0); // instruments: none (sample mode)
    b.u16(sampleCount);
    b.u16(patternCount);
    b.u16(0x0214);          // made with: 2.14
    b.u16(0x0214);          // compatible with: 2.14
    b.u16(0x0001 | 0x0008); // stereo, linear slides
    b.u16(0);               // no message, no MIDI configuration
    b.u8(m.globalVolume);
    b.u8(m.mixVolume);
    b.u8(m.initialSpeed);
    b.u8(m.initialTempo);
    b.u8(128); // panning separation
    b.u8(0);   // pitch wheel depth
    b.u16(0);  // message length
    b.u32(0);  // message offset
    b.u32(0);  // reserved
    for (int ch = 0; ch < kItMaxChannels; ++ch)
        b.u8(ch < int(m.channelPan.size()) ? std::clamp(m.channelPan[size_t(ch)], 0, 64)
                                           : 32 + 128); // +128: channel off
    for (int ch = 0; ch < kItMaxChannels; ++ch)
        b.u8(ch < int(m.channelVolume.size()) ? std::clamp(m.channelVolume[size_t(ch)], 0, 64) : 64);
    for (int o : m.orders)
        b.u8(o);
    b.u8(255);

    // Both offset tables are zero-filled here and patched as each sample header and pattern is
    // written.
    const size_t sampleOffsets = b.size();
    for (int i = 0; i < sampleCount; ++i)
        b.u32(0);
    const size_t patternOffsets = b.size();
    for (int i = 0; i < patternCount; ++i)
        b.u32(0);

    // Sample headers; their data pointers are patched once the data is placed.
    std::vector<size_t> dataPointerAt;
    for (int i = 0; i < sampleCount; ++i) {
        const ItSample& s = m.samples[size_t(i)];
        // This records where this sample header starts.
        b.patch32(sampleOffsets + size_t(i) * 4, uint32_t(b.size()));
        for (char c : std::string("IMPS"))
            b.u8(c);
        b.text("", 12);
        b.u8(0);
        b.u8(std::clamp(s.globalVolume, 0, 64));
        // Flag bits: 1 means data present, 2 means 16-bit, and 16 is set when the sample loops.
        b.u8(0x01 | 0x02 | (s.data.loop ? 0x10 : 0)); // data present, 16-bit, loop
        b.u8(std::clamp(s.defaultVolume, 0, 64));
        b.text(s.name, 26);
        b.u8(0x01); // signed samples
        b.u8(32);   // default pan, not used
        b.u32(uint32_t(s.data.pcm.size()));
        b.u32(s.data.loopStart);
        b.u32(s.data.loopEnd);
        b.u32(uint32_t(s.data.rate));
        b.u32(0); // sustain loop
        b.u32(0);
        // This is the position of the data pointer, which is patched once the sample data is
        // placed after all patterns.
        dataPointerAt.push_back(b.size());
        b.u32(0);
        b.u8(0);
        b.u8(0);
        b.u8(0);
        b.u8(0); // no auto-vibrato
    }
    for (int i = 0; i < patternCount; ++i) {
        const ItPattern& p = m.patterns[size_t(i)];
        // The row count is checked here, partway through, and an out-of-range pattern throws
        // before anything is returned.
        if (p.rows < 1 || p.rows > 200)
            throw std::invalid_argument("patterns hold 1 to 200 rows");
        b.patch32(patternOffsets + size_t(i) * 4, uint32_t(b.size()));
        std::vector<uint8_t> packed = packPattern(p);
        // The pattern header holds the packed length, the row count and four reserved bytes,
        // followed by the packed data.
        b.u16(int(packed.size()));
        b.u16(p.rows);
        b.u32(0);
        b.data.insert(b.data.end(), packed.begin(), packed.end());
    }
    for (int i = 0; i < sampleCount; ++i) {
        // Sample data goes last, and each block's position is patched into its header. Values are
        // written as 16-bit little-endian words.
        b.patch32(dataPointerAt[size_t(i)], uint32_t(b.size()));
        for (int16_t v : m.samples[size_t(i)].data.pcm)
            b.u16(uint16_t(v));
    }
    return b.data;
}

} // namespace assets
