#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace pomrel {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "D" marks the exponent of a double-precision number in the notation the
// tools' users know; it reads exactly as "E".
bool isExponentMark(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

std::size_t skipDigits(const std::string& s, std::size_t i)
{
    while (i < s.size() && isDigit(s[i]))
        ++i;
    return i;
}

int digitValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

NumberText outOfRange(bool negative) { return {negative ? int16_t(-32768) : int16_t(32767), false}; }

NumberText fromRounded(double rounded)
{
    if (rounded < -32768.0)
        return outOfRange(true);
    if (rounded > 32767.0)
        return outOfRange(false);
    return {int16_t(rounded), true};
}

double roundHalfToEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// "&H" and "&O" numbers: the longest run of digits of the base, taken as a
// 16-bit pattern.
NumberText readBasedNumber(const std::string& s, std::size_t start, int base)
{
    uint32_t value = 0;
    bool tooLong = false;
    std::size_t end = start;
    for (; end < s.size(); ++end) {
        const int digit = digitValue(s[end]);
        if (digit >= base)
            break;
        // Too long for 16 bits whatever digits follow; there is no sign.
        if (!tooLong)
            value = value * uint32_t(base) + uint32_t(digit);
        tooLong = tooLong || value > 0xFFFF;
    }
    NumberText number = tooLong ? outOfRange(false) : NumberText{int16_t(uint16_t(value)), true};
    number.wholeText = end > start && end == s.size();
    return number;
}

// from_chars reports both overflow and underflow as out of range; the
// decimal order of the first significant digit tells them apart.
bool overflows(const std::string& mantissa, std::string_view exponent)
{
    long long order = 0;
    bool seenPoint = false;
    bool significant = false;
    for (char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (isDigit(c)) {
            if (c != '0')
                significant = true;
            if (!seenPoint && significant)
                ++order;
            else if (seenPoint && !significant)
                --order;
        }
    }
    if (!significant)
        return false;
    long long exp = 0;
    bool negativeExp = false;
    for (char c : exponent) {
        if (c == '-')
            negativeExp = true;
        else if (isDigit(c) && exp < 1'000'000'000)
            exp = exp * 10 + (c - '0');
    }
    order += negativeExp ? -exp : exp;
    return order > 0;
}

// The value of the decimal number in s[numberStart, end), its sign before
// numberStart; the mantissa ends at mantissaEnd.
NumberText decimalValue(const std::string& s, bool negative, std::size_t numberStart, std::size_t mantissaEnd,
                        std::size_t end)
{
    // Only the checked digits reach from_chars, so "inf" or "nan" can never
    // be read; the sign is applied afterwards because from_chars takes no "+".
    // from_chars knows only "e" as the exponent mark.
    std::string digitsText = s.substr(numberStart, end - numberStart);
    if (mantissaEnd < end)
        digitsText[mantissaEnd - numberStart] = 'e';
    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), magnitude,
                                           std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (overflows(s.substr(numberStart, mantissaEnd - numberStart),
                      std::string_view(s).substr(mantissaEnd, end - mantissaEnd)))
            return outOfRange(negative);
        return {};
    }
    if (ec != std::errc())
        return {};
    return fromRounded(roundHalfToEven(negative ? -magnitude : magnitude));
}

NumberText readDecimal(const std::string& s)
{
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t numberStart = i;
    std::size_t end = skipDigits(s, i);
    std::size_t digits = end - i;
    if (end < s.size() && s[end] == '.') {
        const std::size_t fractionEnd = skipDigits(s, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0)
        return {};
    const std::size_t mantissaEnd = end;
    if (end < s.size() && isExponentMark(s[end])) {
        std::size_t j = end + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && isDigit(s[j]))
            end = skipDigits(s, j);
    }
    NumberText number = decimalValue(s, negative, numberStart, mantissaEnd, end);
    number.wholeText = end == s.size();
    return number;
}

} // namespace

NumberText readNumberText(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            compact.push_back(c);
    }
    if (compact.size() >= 2 && compact[0] == '&') {
        if (compact[1] == 'H' || compact[1] == 'h')
            return readBasedNumber(compact, 2, 16);
        if (compact[1] == 'O' || compact[1] == 'o')
            return readBasedNumber(compact, 2, 8);
    }
    return readDecimal(compact);
}

} // namespace pomrel
