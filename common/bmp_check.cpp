/*
 * Validates a BMP file's headers, palette, pixel-data placement and, for RLE pictures, every run,
 * so that only layouts the loader handles get through. checkLayout reads the little-endian header
 * fields into a Layout. It fails with the first fault found, or returns the bytes the picture
 * spans and its size. checkBmpHeader stops there, while checkBmp also passes the same Layout to
 * walkRle over the compressed data.
 */
#include "common/bmp_check.h"

#include <algorithm>

namespace pomrel {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr uint32_t kWindowsHeader = 40;
constexpr uint32_t kOs2Header = 12;
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

// These are little-endian reads. Callers must have checked that at + 1 (at + 3 for u32) lies
// inside the span.
uint32_t u16(std::span<const uint8_t> b, std::size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }

uint32_t u32(std::span<const uint8_t> b, std::size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

struct Layout {
    int64_t width = 0;
    int64_t height = 0;
    uint32_t bits = 0;
    uint32_t compression = kRgb;
    uint64_t dataOffset = 0;
};

bool bitsFitCompression(uint32_t bits, uint32_t compression)
{
    switch (compression) {
    case kRgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
        return bits == 8;
    case kRle4:
        return bits == 4;
    // Only bit fields reach this case, because checkLayout refuses any compression above 3 before
    // calling here.
    default: // bit fields
        return bits == 16 || bits == 32;
    }
}

BmpCheck fail(BmpFault fault) { return BmpCheck{fault, 0, 0, 0}; }

// The longest RLE stream a picture of this size can need: two bytes per
// pixel (runs of one, or absolute blocks of three with their padding), an
// end-of-line per row and the end mark.
uint64_t longestRle(const Layout& l) { return uint64_t(l.height) * (2 * uint64_t(l.width) + 2) + 2; }

BmpCheck checkLayout(std::span<const uint8_t> head, uint64_t fileSize, Layout& l)
{
    // Eighteen bytes cover the signature, the data offset at 10 and the info-header size at 14.
    // All three are read before the full header length is known.
    if (head.size() < kFileHeaderBytes + 4)
        return fail(BmpFault::tooShort);
    if (head[0] != 'B' || head[1] != 'M')
        return fail(BmpFault::notBmp);
    l.dataOffset = u32(head, 10);
    const uint32_t infoSize = u32(head, 14);
    if (infoSize != kWindowsHeader && infoSize != kOs2Header)
        return fail(BmpFault::headerSize);
    if (head.size() < kFileHeaderBytes + infoSize)
        return fail(BmpFault::tooShort);

    const std::size_t info = kFileHeaderBytes;
    uint32_t planes = 0;
    uint64_t colours = 0;
    uint64_t paletteEntryBytes = 4;
    uint64_t masksBytes = 0;
    // The OS/2 header has 16-bit unsigned sizes, 3-byte palette entries and no colour count, so a
    // picture of 1 to 8 bits gets a full palette.
    if (infoSize == kOs2Header) {
        l.width = u16(head, info + 4);
        l.height = u16(head, info + 6);
        planes = u16(head, info + 8);
        l.bits = u16(head, info + 10);
        paletteEntryBytes = 3;
        if (l.bits <= 8 && l.bits > 0)
            colours = uint64_t(1) << l.bits;
    } else {
        // Windows sizes are signed, so a top-down picture comes out negative here and fails the
        // range check below.
        l.width = int32_t(u32(head, info + 4));
        l.height = int32_t(u32(head, info + 8));
        planes = u16(head, info + 12);
        l.bits = u16(head, info + 14);
        l.compression = u32(head, info + 16);
        colours = u32(head, info + 32);
        if (l.compression > kBitFields)
            return fail(BmpFault::compression);
        if (l.compression == kBitFields)
            masksBytes = 12;
    }
    // Negative heights (top-down pictures) are refused too: the loader
    // cannot take them.
    if (l.width < 1 || l.width > kMaxPictureSide || l.height < 1 || l.height > kMaxPictureSide)
        return fail(BmpFault::size);
    if (planes != 1)
        return fail(BmpFault::planes);
    if (!bitsFitCompression(l.bits, l.compression))
        return fail(BmpFault::bitsPerPixel);
    const uint64_t tableSize = l.bits <= 8 ? uint64_t(1) << l.bits : 256;
    // In a Windows header, a colour count of 0 means a full table for paletted pictures.
    if (infoSize == kWindowsHeader && colours == 0 && l.bits <= 8)
        colours = tableSize;
    if (colours > tableSize)
        return fail(BmpFault::paletteCount);

    // For example, an 8-bit Windows picture with 256 colours ends its palette at 14 + 40 + 256 * 4
    // = 1078, the lowest data offset allowed.
    const uint64_t paletteEnd = kFileHeaderBytes + infoSize + masksBytes + colours * paletteEntryBytes;
    if (l.dataOffset < paletteEnd || l.dataOffset > fileSize || l.dataOffset > kMaxPictureBytes)
        return fail(BmpFault::dataOffset);

    uint64_t end = 0;
    if (l.compression == kRle8 || l.compression == kRle4) {
        // The length of a compressed stream is not stored, so the extent is the longest stream
        // possible, cut at the file's end. walkRle then refuses a stream that ends too soon.
        end = std::min(fileSize, l.dataOffset + longestRle(l));
    } else {
        // Rows are padded to whole 32-bit words: 10 pixels of 24 bits take (240 + 31) / 32 * 4 =
        // 32 bytes.
        const uint64_t rowBytes = (uint64_t(l.width) * l.bits + 31) / 32 * 4;
        end = l.dataOffset + rowBytes * uint64_t(l.height);
        if (end > fileSize)
            return fail(BmpFault::pixelData);
    }
    // This bounds the extent handed to the loader by kMaxPictureBytes.
    if (end > kMaxPictureBytes)
        return fail(BmpFault::pixelData);
    return BmpCheck{BmpFault::none, std::size_t(end), int32_t(l.width), int32_t(l.height)};
}

// Follows every run of the compressed pixel data and refuses the first one
// that writes outside the picture or needs bytes past the data.
BmpFault walkRle(std::span<const uint8_t> data, const Layout& l)
{
    const bool four = l.compression == kRle4;
    int64_t x = 0, y = 0;
    std::size_t at = 0;
    while (true) {
        if (data.size() - at < 2)
            return BmpFault::rleRun; // no end mark
        const uint32_t count = data[at];
        const uint32_t value = data[at + 1];
        at += 2;
        // An encoded run paints count pixels on the current row and must end within that row.
        if (count > 0) {
            if (y >= l.height || x + count > l.width)
                return BmpFault::rleRun;
            x += count;
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
            // y may equal the height, which allows an end-of-line after the last row, but it may
            // never go past it.
            if (y > l.height)
                return BmpFault::rleRun;
        } else if (value == 1) { // end of picture
            return BmpFault::none;
        } else if (value == 2) { // skip
            if (data.size() - at < 2)
                return BmpFault::rleRun;
            // A skip moves x and y forward by two unsigned bytes. Landing exactly on the width or
            // height passes, but any later run drawn from there fails its own check.
            x += data[at];
            y += data[at + 1];
            at += 2;
            if (x > l.width || y > l.height)
                return BmpFault::rleRun;
        } else { // absolute block, padded to an even byte count
            // value counts pixels. RLE4 packs two to a byte, so 5 pixels take 3 bytes, padded to
            // 4, while RLE8 takes one byte per pixel.
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            if (y >= l.height || x + value > l.width || data.size() - at < padded)
                return BmpFault::rleRun;
            x += value;
            at += padded;
        }
    }
}

} // namespace

BmpCheck checkBmpHeader(std::span<const uint8_t> head, uint64_t fileSize)
{
    Layout l;
    return checkLayout(head, fileSize, l);
}

BmpCheck checkBmp(std::span<const uint8_t> bytes)
{
    Layout l;
    const BmpCheck header = checkLayout(bytes, bytes.size(), l);
    if (header.fault != BmpFault::none)
        return header;
    if (l.compression == kRle8 || l.compression == kRle4) {
        // The run data spans from the data offset to the extent, which checkLayout keeps at or
        // past that offset.
        const BmpFault runs = walkRle(bytes.subspan(std::size_t(l.dataOffset), header.extent - l.dataOffset), l);
        if (runs != BmpFault::none)
            return fail(runs);
    }
    return header;
}

const char* bmpFaultText(BmpFault fault)
{
    switch (fault) {
    case BmpFault::none:
        return "fine";
    case BmpFault::tooShort:
        return "too short";
    case BmpFault::notBmp:
        return "not a BMP file";
    case BmpFault::headerSize:
        return "unknown header";
    case BmpFault::size:
        return "bad size";
    case BmpFault::planes:
        return "bad planes";
    case BmpFault::bitsPerPixel:
        return "bad bits per pixel";
    case BmpFault::compression:
        return "unknown compression";
    case BmpFault::paletteCount:
        return "bad palette";
    case BmpFault::dataOffset:
        return "bad data offset";
    case BmpFault::pixelData:
        return "pixel data cut short";
    case BmpFault::rleRun:
        return "bad RLE run";
    }
    return "refused";
}

} // namespace pomrel
