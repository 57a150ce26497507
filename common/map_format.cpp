/*
 * Reads and writes the map file with ByteReader and ByteWriter. Fixed-order helpers handle each
 * tile and enemy record. The parser reads the magic, four strings and the header numbers. It
 * checks each record count against the remaining bytes before reserving, and reports ok only if no
 * read ran past the end. parseMapHeader stops after the title.
 */
#include "common/map_format.h"

namespace pomrel {

namespace {

TileRecord readTile(ByteReader& in)
{
    TileRecord t;
    // This list is the file order of the nine numbers; writeTile must list them the same way.
    for (int32_t* field : {&t.x, &t.y, &t.type, &t.flag1, &t.flag2, &t.flag3, &t.image, &t.obstruction, &t.bonus})
        *field = in.readInt();
    return t;
}

EnemyRecord readEnemy(ByteReader& in)
{
    EnemyRecord e;
    for (int32_t* field : {&e.x, &e.y, &e.accel, &e.aiFlag1, &e.aiFlag2, &e.aiFlag3, &e.aiType, &e.type, &e.maxSpeed,
                           &e.direction, &e.maxFallSpeed})
        *field = in.readInt();
    return e;
}

void writeTile(ByteWriter& out, const TileRecord& t)
{
    for (int32_t v : {t.x, t.y, t.type, t.flag1, t.flag2, t.flag3, t.image, t.obstruction, t.bonus})
        out.writeInt(v);
}

void writeEnemy(ByteWriter& out, const EnemyRecord& e)
{
    for (int32_t v : {e.x, e.y, e.accel, e.aiFlag1, e.aiFlag2, e.aiFlag3, e.aiType, e.type, e.maxSpeed, e.direction,
                      e.maxFallSpeed})
        out.writeInt(v);
}

} // namespace

MapParse parseMapFile(std::span<const uint8_t> bytes, MagicCheck check)
{
    ByteReader in(bytes);
    // A wrong magic returns an empty map, without reading further.
    if (!magicMatches(in.readRaw(kMapMagic.size()), kMapMagic, check))
        return {ParseStatus::wrongMagic, {}};

    MapParse result;
    MapFile& m = result.map;
    m.mapName = readWholeString(in);
    m.songName = readWholeString(in);
    m.tilesetName = readWholeString(in);
    m.backgroundName = readWholeString(in);
    m.width = in.readInt();
    m.height = in.readInt();
    m.startX = in.readInt();
    m.startY = in.readInt();
    m.timerChoice = in.readInt();
    // The file stores the tile count before bonusCount; bonusCount is kept as stored, unchecked.
    const int32_t tileCount = in.readInt();
    m.bonusCount = in.readInt();

    // recordCount weighs the stored count against the bytes left. When it gives nothing, or the
    // header already ran short, the map returns as damaged with no tiles.
    const auto tiles = recordCount(tileCount, kTileRecordBytes, in.remaining());
    if (in.ended() || !tiles)
        return result;
    m.tiles.reserve(*tiles);
    for (std::size_t i = 0; i < *tiles; ++i)
        m.tiles.push_back(readTile(in));

    // The enemy count sits right after the last tile record.
    const auto enemies = recordCount(in.readInt(), kEnemyRecordBytes, in.remaining());
    if (in.ended() || !enemies)
        return result;
    m.enemies.reserve(*enemies);
    for (std::size_t i = 0; i < *enemies; ++i)
        m.enemies.push_back(readEnemy(in));

    // The status stays damaged unless every read stayed within the data.
    if (!in.ended())
        result.status = ParseStatus::ok;
    return result;
}

MapHeaderParse parseMapHeader(std::span<const uint8_t> bytes, MagicCheck check)
{
    ByteReader in(bytes);
    if (!magicMatches(in.readRaw(kMapMagic.size()), kMapMagic, check))
        return {ParseStatus::wrongMagic, {}};
    MapHeaderParse result;
    result.mapName = readWholeString(in);
    // A file cut off inside the title reports damaged.
    result.status = in.ended() ? ParseStatus::damaged : ParseStatus::ok;
    return result;
}

std::vector<uint8_t> writeMapFile(const MapFile& m)
{
    ByteWriter out;
    out.writeRaw(kMapMagic);
    out.writeString(m.mapName);
    out.writeString(m.songName);
    out.writeString(m.tilesetName);
    out.writeString(m.backgroundName);
    for (int32_t v : {m.width, m.height, m.startX, m.startY, m.timerChoice})
        out.writeInt(v);
    // The stored bonusCount is written back as given, not recomputed here.
    out.writeInt(int32_t(m.tiles.size()));
    out.writeInt(m.bonusCount);
    for (const TileRecord& t : m.tiles)
        writeTile(out, t);
    out.writeInt(int32_t(m.enemies.size()));
    for (const EnemyRecord& e : m.enemies)
        writeEnemy(out, e);
    return std::move(out.bytes());
}

int32_t countBonuses(const std::vector<TileRecord>& tiles)
{
    int32_t n = 0;
    for (const TileRecord& t : tiles)
        n += t.bonus > 0 ? 1 : 0;
    return n;
}

} // namespace pomrel
