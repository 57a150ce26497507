/*
 * Backs a graphics-library PACKFILE with a byte span. openMemoryPackfile allocates a MemoryReader
 * holding the span and a read position and passes it with a table of callbacks to
 * pack_fopen_vtable. Each callback reaches the reader through the userdata pointer; reads and
 * seeks advance the position, writes are refused, and closing frees the reader.
 */
#include "platform/memory_packfile.h"

#include <algorithm>
#include <cstring>

namespace {

struct MemoryReader {
    std::span<const uint8_t> bytes;
    // at never passes bytes.size(): each callback that moves it checks the remaining count first.
    std::size_t at = 0;
};

MemoryReader& reader(void* userdata) { return *static_cast<MemoryReader*>(userdata); }

int memoryClose(void* userdata)
{
    // The reader belongs to the packfile from open until this close.
    delete &reader(userdata);
    return 0;
}

int memoryGetc(void* userdata)
{
    MemoryReader& r = reader(userdata);
    if (r.at >= r.bytes.size())
        return EOF;
    return r.bytes[r.at++];
}

int memoryUngetc(int c, void* userdata)
{
    MemoryReader& r = reader(userdata);
    // Only the position moves back; c is handed back but not written, as the span is read-only. At
    // the start it gives EOF.
    if (r.at == 0)
        return EOF;
    --r.at;
    return c;
}

long memoryRead(void* p, long n, void* userdata)
{
    MemoryReader& r = reader(userdata);
    if (n <= 0)
        return 0;
    // Asking for 100 bytes with 30 left copies 30 and returns 30; at the end it returns 0.
    const std::size_t count = std::min(std::size_t(n), r.bytes.size() - r.at);
    std::memcpy(p, r.bytes.data() + r.at, count);
    r.at += count;
    return long(count);
}

int memoryPutc(int, void*) { return EOF; }

long memoryWrite(const void*, long, void*) { return 0; }

// Seeks forward by offset bytes from where the reader is.
int memorySeek(void* userdata, int offset)
{
    MemoryReader& r = reader(userdata);
    // Seeking 10 with 4 bytes left gives -1 and leaves the position unchanged.
    if (offset < 0 || std::size_t(offset) > r.bytes.size() - r.at)
        return -1;
    r.at += std::size_t(offset);
    return 0;
}

int memoryEof(void* userdata)
{
    const MemoryReader& r = reader(userdata);
    return r.at >= r.bytes.size();
}

int memoryError(void*) { return 0; }

PACKFILE_VTABLE memoryVtable = {memoryClose, memoryGetc, memoryUngetc, memoryRead, memoryPutc,
                                memoryWrite, memorySeek, memoryEof,    memoryError};

} // namespace

PACKFILE* openMemoryPackfile(std::span<const uint8_t> bytes)
{
    auto* r = new MemoryReader{bytes, 0};
    PACKFILE* f = pack_fopen_vtable(&memoryVtable, r);
    // When no packfile was made, no close callback will run, so the reader is freed here.
    if (!f)
        delete r;
    return f;
}
