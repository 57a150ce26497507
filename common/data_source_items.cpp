/*
 * Tokenizes the text with a single cursor. next skips leading blanks and reads one quoted or
 * unquoted item, then skipSeparator consumes the one separator that ended it. So "a,,b" yields a,
 * an empty item and b.
 */
#include "data_source_items.h"

namespace pomrel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

// Callers guarantee that pos_ lies inside the text.
bool DataSourceItems::atLineEnd() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }

void DataSourceItems::skipSeparator()
{
    if (pos_ >= text_.size())
        return;
    if (text_[pos_] == ',' || text_[pos_] == '\n') {
        ++pos_;
    } else if (text_[pos_] == '\r') {
        ++pos_;
        // CR LF counts as one separator, so it does not yield an extra empty item.
        if (pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
    }
}

bool DataSourceItems::next(std::string& item)
{
    // Only the end of the text ends the items, so a trailing comma or line end adds no empty item.
    if (pos_ >= text_.size())
        return false;
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;

    const std::size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        const std::size_t contentStart = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != '"' && !atLineEnd())
            ++pos_;
        item.assign(text_.substr(contentStart, pos_ - contentStart));
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            ++pos_;
    } else {
        while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
            ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        item.assign(text_.substr(start, end - start));
    }
    skipSeparator();
    return true;
}

} // namespace pomrel
