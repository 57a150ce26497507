// The lines of "pomrel.log" in the current folder, without their line ends.
#pragma once

#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string> readLogLines()
{
    std::ifstream in("pomrel.log", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
