// Test bytes written out by hand as hex digits ("50 4D 4C 31 ...").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Takes hex digits in pairs and skips every other character, so spaces may fall anywhere, even
// inside a byte. For example, "4d 4" gives {0x4D}: a lone last digit is dropped.
inline std::vector<uint8_t> fromHex(std::string_view hex)
{
    std::vector<uint8_t> bytes;
    // -1 means no high digit is waiting.
    int high = -1;
    for (char c : hex) {
        int v;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else
            continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(uint8_t(high << 4 | v));
            high = -1;
        }
    }
    return bytes;
}
