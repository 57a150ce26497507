// Splits the text of a data source file into its items. Items are separated
// by commas and line ends (LF, CR LF or a lone CR); line ends never belong to
// an item. The bytes of an item are those of the file, unconverted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pomrel {

class DataSourceItems {
public:
    explicit DataSourceItems(std::span<const uint8_t> source)
        : text_(reinterpret_cast<const char*>(source.data()), source.size())
    {
    }

    // The next item, which may be empty (a blank line, or nothing between two
    // commas). Returns false at the end of the source.
    //  - Blanks before an item are skipped; blanks after an unquoted item are
    //    dropped too, so a stray blank cannot slip into a string.
    //  - An item that begins with a double quote runs to the next double
    //    quote, commas included; an unclosed quote ends with its line. What
    //    follows the closing quote up to the next separator is ignored.
    //  - Double quotes inside an unquoted item are kept.
    bool next(std::string& item);

private:
    bool atLineEnd() const;
    void skipSeparator();

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace pomrel
