// How the tools read a number typed as text (the data-file creator's number
// items, the map editor's number boxes). The tools keep numbers in 16 bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace pomrel {

struct NumberText {
    // The value rounded to a whole number, halves to the even neighbour.
    // When it does not fit in 16 bits this is the nearest limit
    // (-32768 or 32767) and inRange is false.
    int16_t value = 0;
    bool inRange = true;
    // The text holds that number and nothing else (blanks aside): not empty,
    // no word, nothing after the number.
    bool wholeText = false;
};

// Blanks, tabs and line feeds anywhere in the text are ignored. The value is
// the longest leading decimal number (optional sign, digits with at most one
// full stop, optional exponent introduced by E or D), or the hexadecimal digits after "&H" or the
// octal digits after "&O"; text that begins with anything else reads as 0.
// Hexadecimal and octal numbers are 16-bit patterns: up to FFFF (octal
// 177777) they read as two's complement, so "&HFFFF" is -1; longer ones are
// out of range. Never depends on the C locale.
NumberText readNumberText(std::string_view text);

} // namespace pomrel
