// Stored texts pass through an 80-byte buffer and then into fixed fields:
// what survives is at most 79 bytes, at most the field's size less one, and
// nothing after a zero byte.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

inline void storeText(char* field, std::size_t fieldSize, std::string_view text)
{
    constexpr std::size_t kBufferSize = 80;
    std::size_t n = std::min({text.size(), fieldSize - 1, kBufferSize - 1});
    if (const auto zero = text.substr(0, n).find('\0'); zero != std::string_view::npos)
        n = zero;
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

template <std::size_t N>
void storeText(char (&field)[N], std::string_view text)
{
    storeText(field, N, text);
}
