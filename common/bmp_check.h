// Checks a BMP file before the graphics library's loader sees it. That
// loader trusts the header: a huge or negative size, a palette beyond its
// table, a far pixel offset or an RLE run past the picture crash or stall it.
// Only what it handles safely passes: the Windows (40-byte) and OS/2
// (12-byte) headers, bottom-up pictures of 1 to 8192 pixels a side,
// 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed, RLE8, RLE4 or bit
// fields, a palette within its table and pixel data inside the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pomrel {

inline constexpr int32_t kMaxPictureSide = 8192;
// File and info headers, bit-field masks and a full 256-colour palette: all
// the header check needs from the front of a file.
inline constexpr std::size_t kBmpHeadBytes = 14 + 40 + 12 + 256 * 4;
// The most a checked picture can span: its header and 8192 x 8192 pixels of
// 32 bits. Larger files are refused before they are read.
inline constexpr std::size_t kMaxPictureBytes = kBmpHeadBytes + std::size_t(kMaxPictureSide) * kMaxPictureSide * 4;

enum class BmpFault {
    none,
    tooShort,     // not even the two headers
    notBmp,       // no "BM" signature
    headerSize,   // an info header of another size
    size,         // width or height outside 1..8192
    planes,       // planes other than 1
    bitsPerPixel, // bits per pixel not allowed with the compression
    compression,  // unknown compression
    paletteCount, // more colours than the bits per pixel can index
    dataOffset,   // pixel data that starts inside the headers or past the end
    pixelData,    // the file ends before the last row
    rleRun,       // a run, skip or absolute block leaving the picture or the file
};

struct BmpCheck {
    BmpFault fault = BmpFault::none;
    // The bytes from the start of the file that the picture uses; the loader
    // needs no more. Set once the header has passed.
    std::size_t extent = 0;
    // The picture's size as its header gives it, so that what decoding it
    // costs is known before it is decoded. Set once the header has passed.
    int32_t width = 0;
    int32_t height = 0;
};

// Checks the headers, the palette and where the pixel data lies, given the
// first bytes of a file of fileSize bytes (kBmpHeadBytes of them suffice).
// RLE runs are not walked here.
BmpCheck checkBmpHeader(std::span<const uint8_t> head, uint64_t fileSize);

// The whole check on a picture's bytes: the header as above and, for RLE
// pictures, every run.
BmpCheck checkBmp(std::span<const uint8_t> bytes);

// A short English reason for the log.
const char* bmpFaultText(BmpFault fault);

} // namespace pomrel
