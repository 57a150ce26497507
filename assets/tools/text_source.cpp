/*
 * Keeps a source's lines in memory and hands them out one at a time, remembering the number of the
 * last one so that fail can prefix errors with the name and line. The free helpers split a line
 * into words, recognise blank and comment lines, and parse numbers from a whole word, throwing
 * std::invalid_argument otherwise.
 */
#include "text_source.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace assets {

SourceLines::SourceLines(const std::string& path) : name_(path)
{
    // Binary mode keeps CR bytes, which next strips, so CRLF files read the same as LF ones.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SourceError("cannot read " + path);
    std::string line;
    while (std::getline(in, line))
        lines_.push_back(line);
}

SourceLines SourceLines::fromText(std::string name, std::string_view text)
{
    SourceLines s;
    s.name_ = std::move(name);
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line))
        s.lines_.push_back(line);
    return s;
}

bool SourceLines::next(std::string& line)
{
    if (index_ >= lines_.size())
        return false;
    line = lines_[index_++];
    // Numbered from 1: after the first next() lineNumber_ is 1, and before any next() it is 0.
    lineNumber_ = int(index_);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return true;
}

void SourceLines::fail(const std::string& message) const
{
    throw SourceError(name_ + ":" + std::to_string(lineNumber_) + ": " + message);
}

std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        if (i >= line.size())
            break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            // An unclosed quote takes the rest of the line as the word; i then passes the end and
            // the loop stops.
            if (end == std::string_view::npos)
                end = line.size();
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t')
                ++end;
            // A quote inside a bare word stays part of it: a"b is one word.
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

bool isBlankOrComment(std::string_view line)
{
    size_t i = line.find_first_not_of(" \t");
    return i == std::string_view::npos || line[i] == '#';
}

int parseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading '+' or blanks and sets ec for values outside the int range.
    // Those cases, trailing text and an empty word all throw.
    if (ec != std::errc() || ptr != end || text.empty())
        throw std::invalid_argument("not a whole number: " + std::string(text));
    return value;
}

double parseDouble(std::string_view text)
{
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        throw std::invalid_argument("not a number: " + std::string(text));
    return value;
}

} // namespace assets
