/*
 * Splits the text at each newline and wraps every paragraph in turn into one shared vector of
 * lines. A paragraph that measures within maxWidth is kept whole. Otherwise words are added to a
 * growing line until the joined text would be too wide, and then the line is flushed. A word still
 * wider than maxWidth is cut into fitting prefixes, each at least one character long.
 */
#include "platform/text_wrap.h"

namespace {

// The longest start of word that fits, at least one character so that every
// line makes progress.
std::size_t fittingPrefix(std::string_view word, int maxWidth, const std::function<int(std::string_view)>& width)
{
    // Starting at 1 keeps the caller's loop moving even when a single character is wider than
    // maxWidth; with maxWidth 0, for example, each piece is one character.
    std::size_t n = 1;
    while (n < word.size() && width(word.substr(0, n + 1)) <= maxWidth)
        ++n;
    return n;
}

void wrapParagraph(std::string_view paragraph, int maxWidth, const std::function<int(std::string_view)>& width,
                   std::vector<std::string>& lines)
{
    if (width(paragraph) <= maxWidth) {
        lines.emplace_back(paragraph);
        return;
    }
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
        const std::size_t space = paragraph.find(' ', pos);
        std::string_view word =
            paragraph.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        // When no space is left, the word runs to the end of the paragraph and pos jumps to its
        // size, which ends the loop.
        pos = space == std::string_view::npos ? paragraph.size() : space + 1;

        const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (width(joined) <= maxWidth) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        line.clear();
        // Only the tail that fits stays as the start of the next line. A 25-character path at 10
        // characters a line gives two full lines and a 5-character line that later words may join.
        while (!word.empty() && width(word) > maxWidth) {
            const std::size_t n = fittingPrefix(word, maxWidth, width);
            lines.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
        line = std::string(word);
    }
    if (!line.empty())
        lines.push_back(std::move(line));
}

} // namespace

std::vector<std::string> wrapToWidth(std::string_view text, int maxWidth,
                                     const std::function<int(std::string_view)>& width)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        // A trailing newline leaves a final empty paragraph, which still goes through
        // wrapParagraph's whole-fit check.
        const std::size_t newline = text.find('\n', start);
        wrapParagraph(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
                      maxWidth, width, lines);
        if (newline == std::string_view::npos)
            return lines;
        start = newline + 1;
    }
}
