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

void Logger::writeLog(const char* text)
{
    if (!enabled || !named)
        return;
    std::string line = indentText;
    line += text;
    if (line.size() > kMaxLine)
        line.resize(kMaxLine);
    line += "\r\n";
    std::FILE* f = std::fopen(pomrel::resolvePath(fileName).c_str(), "ab");
    if (!f)
        return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
}
