// Files that are nothing but a fixed run of numbers, one for each field of a
// record, in an order of the file's own: the order is written once, as a list
// of the record's fields, and both directions follow it.
#pragma once

#include "common/encoding.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

template <typename Record>
using NumberField = int32_t Record::*;

// Numbers missing from a short file read as 0; bytes after the last field are ignored.
template <typename Record, std::size_t N>
Record parseNumberRecord(std::span<const uint8_t> bytes, const NumberField<Record> (&order)[N])
{
    ByteReader in(bytes);
    Record record;
    for (const auto field : order)
        record.*field = in.readInt();
    return record;
}

template <typename Record, std::size_t N>
std::vector<uint8_t> writeNumberRecord(const Record& record, const NumberField<Record> (&order)[N])
{
    ByteWriter out;
    for (const auto field : order)
        out.writeInt(record.*field);
    return std::move(out.bytes());
}

} // namespace pomrel
