/*
 * Reads and writes tileset files entry by entry; a parse is ok only when every entry was read
 * without running past the data.
 */
#include "common/tileset_format.h"

namespace pomrel {

TilesetParse parseTilesetFile(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    TilesetParse result;
    // With 64 bytes left, at most 4 entries of kTilesetEntryMinBytes fit, so a larger count is
    // refused before the reserve.
    const auto count = recordCount(in.readInt(), kTilesetEntryMinBytes, in.remaining());
    if (in.ended() || !count)
        return result;
    auto& entries = result.tileset.entries;
    entries.reserve(*count);
    // Stops at the first read past the data; the entries read so far stay in the result, and its
    // status stays damaged.
    for (std::size_t i = 0; i < *count && !in.ended(); ++i) {
        TilesetEntry& e = entries.emplace_back();
        e.bitmapPath = readWholeString(in);
        e.animationPath = readWholeString(in);
        e.width = in.readInt();
        e.height = in.readInt();
    }
    if (!in.ended())
        result.status = ParseStatus::ok;
    return result;
}

std::vector<uint8_t> writeTilesetFile(const TilesetFile& tileset)
{
    ByteWriter out;
    out.writeInt(int32_t(tileset.entries.size()));
    for (const TilesetEntry& e : tileset.entries) {
        out.writeString(e.bitmapPath);
        out.writeString(e.animationPath);
        out.writeInt(e.width);
        out.writeInt(e.height);
    }
    return std::move(out.bytes());
}

} // namespace pomrel
