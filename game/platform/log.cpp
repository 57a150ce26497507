#include "log.h"

#include "common/paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

Logger logger;

namespace {
// A line holds at most this many characters, indentation included.
constexpr std::size_t kMaxLine = 99;
} // namespace

void Logger::openLog(const char* name)
{
    fileName = name;
    named = true;
    // Through setIndent, so the indentation text always matches the level.
    setIndent(0);
}

void Logger::setIndent(int n)
{
    indent = std::clamp(n, 0, 9);
    std::memset(indentText, ' ', std::size_t(indent));
    indentText[indent] = '\0';
}

namespace {

// Names in the log come from data files that players pass around: a line end
// in one would forge a line of its own, an ESC would reach the terminal that
// shows the log. Control bytes are written as visible escapes instead.
std::string visible(unsigned char c)
{
    switch (c) {
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c >= 0x20 && c != 0x7F)
        return std::string(1, char(c));
    static const char digits[] = "0123456789ABCDEF";
    return {'\\', 'x', digits[c >> 4], digits[c & 15]};
}

} // namespace

void Logger::writeLog(const char* text)
{
    if (!enabled || !named)
        return;
    std::string line = indentText;
    // Cut at the limit, never inside an escape.
    for (const char* c = text; *c; ++c) {
        const std::string shown = visible(static_cast<unsigned char>(*c));
        if (line.size() + shown.size() > kMaxLine)
            break;
        line += shown;
    }
    line += "\r\n";
    std::FILE* f = std::fopen(pomrel::resolvePath(fileName).c_str(), "ab");
    if (!f)
        return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}
