/*
 * Converts a data source file item by item into ByteWriter output. The first character of each
 * item chooses its encoding. Every item that reaches the end of the loop is counted.
 */
#include "datafile_conversion.h"

#include "data_source_items.h"
#include "encoding.h"
#include "number_text.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pomrel {

namespace {

constexpr int kMaxItemCount = 32767;

// The data-file creator's own names for its three kinds of output.
void putInt(ByteWriter& out, int16_t value) { out.writeInt(value); }
void putString(ByteWriter& out, std::string_view text) { out.writeString(text); }
void putStringRaw(ByteWriter& out, std::string_view text) { out.writeRaw(text); }

std::string withoutQuotes(std::string_view text)
{
    std::string kept(text);
    kept.erase(std::remove(kept.begin(), kept.end(), '"'), kept.end());
    return kept;
}

} // namespace

DataConversion convertDataSource(std::span<const uint8_t> source)
{
    ByteWriter out;
    int count = 0;
    DataSourceItems items(source);
    std::string item;
    while (items.next(item)) {
        if (item.empty() || item[0] == ';')
            continue;
        // item has at least one character here, so rest is the text after its prefix.
        const std::string_view rest = std::string_view(item).substr(1);
        if (item[0] == '$') {
            putString(out, withoutQuotes(rest));
        } else if (item[0] == '#') {
            putStringRaw(out, rest);
        } else if (const NumberText number = readNumberText(item); number.inRange) {
            putInt(out, number.value);
        }
        // Every non-comment item reaches this step, including a number out of 16-bit range that
        // wrote nothing.
        count = std::min(count + 1, kMaxItemCount);
    }
    return {std::move(out.bytes()), count};
}

} // namespace pomrel
