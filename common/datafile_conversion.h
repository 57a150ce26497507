// Turns the text of a data source file into the bytes of a data file in the
// shared encoding, item by item, with no header of its own:
//   ";..." a comment        nothing written, not counted
//   "$..." a string         count and characters, every double quote dropped
//   "#..." raw text         the characters only
//   anything else           a number, written only when it fits in 16 bits
// Empty items are skipped and not counted. See data_source_items.h for how
// the text is split and number_text.h for how numbers are read.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pomrel {

struct DataConversion {
    std::vector<uint8_t> bytes;
    // Items counted (comments and empty items are not). The tool counts in
    // 16 bits, so the count stops at 32767 while the items are still written.
    int itemCount = 0;
};

DataConversion convertDataSource(std::span<const uint8_t> source);

} // namespace pomrel
