// Line reading shared by the readers of the hand-written asset sources:
// '#' starts a comment line, words are separated by blanks, and every error
// names the file and line it comes from.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SourceLines {
public:
    // Throws SourceError when the file cannot be read.
    explicit SourceLines(const std::string& path);
    static SourceLines fromText(std::string name, std::string_view text);

    // The next line with trailing blanks and CR removed; false at the end.
    bool next(std::string& line);
    int lineNumber() const { return lineNumber_; }
    const std::string& name() const { return name_; }
    [[noreturn]] void fail(const std::string& message) const;

private:
    SourceLines() = default;
    std::string name_;
    std::vector<std::string> lines_;
    size_t index_ = 0;
    int lineNumber_ = 0;
};

// Blank-separated words; a word in double quotes may hold blanks.
std::vector<std::string> splitWords(std::string_view line);
bool isBlankOrComment(std::string_view line);
// Whole-string number parse; throws std::invalid_argument on anything else.
int parseInt(std::string_view text);
double parseDouble(std::string_view text);

} // namespace assets
