// Any bytes give a verdict; the header check on the front of a file agrees
// with the whole check, and what passes lies inside the file. What passes is
// then loaded by the graphics library's BMP loader, as the game loads it, at
// 8 and at 16 bits a pixel: it must not crash, stall or leak, and a picture
// it gives has the size the header names. It may refuse a picture (bit-field
// masks it does not know): the game takes that as a missing picture.
#include "common/bmp_check.h"
#include "platform/memory_packfile.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

using namespace pomrel;

namespace {

// A few bytes can describe an RLE picture of 8192 x 8192 pixels; loading one
// of those each run would fill the memory limit with freed pictures held for
// use-after-free checks. Larger pictures take the same paths of the loader.
constexpr int64_t kMostPixelsLoaded = 1024 * 1024;

int64_t number(const uint8_t* at, int bytes)
{
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return bytes == 4 ? int64_t(int32_t(value)) : int64_t(value);
}

struct Size {
    int64_t width = 0;
    int64_t height = 0;
};

// The picture's size from a header that passed the check.
Size pictureSize(std::span<const uint8_t> bytes)
{
    constexpr std::size_t info = 14;
    if (number(&bytes[info], 4) == 12)
        return {number(&bytes[info + 4], 2), number(&bytes[info + 6], 2)};
    return {number(&bytes[info + 4], 4), number(&bytes[info + 8], 4)};
}

void loadAtDepth(std::span<const uint8_t> checked, int depth, Size size)
{
    set_color_depth(depth);
    PACKFILE* f = openMemoryPackfile(checked);
    if (!f)
        std::abort();
    PALETTE palette;
    BITMAP* picture = load_bmp_pf(f, palette);
    pack_fclose(f);
    if (!picture)
        return;
    if (picture->w != size.width || picture->h != size.height)
        std::abort();
    destroy_bitmap(picture);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const BmpCheck whole = checkBmp(bytes);
    const BmpCheck header = checkBmpHeader(bytes.first(std::min(size, kBmpHeadBytes)), size);
    if (header.fault != BmpFault::none) {
        if (whole.fault != header.fault)
            std::abort();
        return 0;
    }
    if (header.extent > size)
        std::abort();
    if (whole.fault != BmpFault::none)
        return 0;
    if (whole.extent != header.extent)
        std::abort();
    // The loader gets exactly the checked bytes; they pass again on their own.
    const std::span<const uint8_t> checked = bytes.first(whole.extent);
    if (checkBmp(checked).fault != BmpFault::none)
        std::abort();
    const Size picture = pictureSize(checked);
    if (picture.width * picture.height > kMostPixelsLoaded)
        return 0;
    for (int depth : {8, 16})
        loadAtDepth(checked, depth, picture);
    return 0;
}
