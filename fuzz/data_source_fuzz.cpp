// Any source text splits into items and converts without reading past its
// end; the conversion counts at most one item per item the splitter finds
// and never more than the tool's 16-bit count.
#include "common/data_source_items.h"
#include "common/datafile_conversion.h"

#include <cstdlib>

using namespace pomrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> source(data, size);
    DataSourceItems items(source);
    std::string item;
    long found = 0;
    while (items.next(item)) {
        if (item.size() > size)
            std::abort();
        ++found;
    }
    const DataConversion converted = convertDataSource(source);
    if (converted.itemCount < 0 || converted.itemCount > 32767 || converted.itemCount > found)
        std::abort();
    return 0;
}
