// The game's text log, "pomrel.log" in the working directory. Every line is
// appended by opening, writing and closing the file, so the log survives a crash.
#pragma once

#include <string>

class Logger {
public:
    void openLog(const char* name);
    void setLogEnabled(bool flag) { enabled = flag; }
    void setIndent(int n);
    void indentMore() { setIndent(indent + 1); }
    void indentLess() { setIndent(indent - 1); }
    void writeLog(const char* text);

    bool enabled = false;
    int indent = 0;
    char indentText[10] = {};
    bool named = false;
    std::string fileName;
};

extern Logger logger;
