// Breaks a text into lines that fit a width, for screens that draw texts they
// did not compose themselves (a message may carry a long file name).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Lines of text no wider than maxWidth as `width` measures them. A newline
// always ends a line; otherwise lines break at spaces (the space is dropped),
// and a word wider than a whole line, such as a long path, is broken where
// the line is full. A text that fits stays one line as it is.
std::vector<std::string> wrapToWidth(std::string_view text, int maxWidth,
                                     const std::function<int(std::string_view)>& width);
