#include "text_helpers.h"

#include <cstring>
#include <initializer_list>

char textRing[kTextRingSize][kTextBufferSize];
int32_t textRingIndex = -1;
const char emptyString[1] = "";

namespace {

constexpr std::size_t kMaxTextLength = kTextBufferSize - 1;

// Joins the parts into the next ring buffer. The parts are joined in a local
// buffer first, because a part may itself live in the buffer about to be reused.
char* compose(std::initializer_list<const char*> parts)
{
    char joined[kTextBufferSize];
    std::size_t length = 0;
    for (const char* part : parts) {
        if (!part)
            continue;
        for (; *part && length < kMaxTextLength; ++part)
            joined[length++] = *part;
    }
    joined[length] = '\0';

    textRingIndex = (textRingIndex + 1) % kTextRingSize;
    char* result = textRing[textRingIndex];
    std::memcpy(result, joined, length + 1);
    return result;
}

// Decimal digits of n into a buffer of 12 bytes, built by hand: the game
// composes its texts without formatted printing.
const char* decimal(int32_t n, char (&digits)[12])
{
    char* p = digits + sizeof digits - 1;
    *p = '\0';
    // Work on the magnitude in 64 bits so that INT32_MIN has one.
    int64_t magnitude = n < 0 ? -int64_t(n) : int64_t(n);
    do {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0)
        *--p = '-';
    return p;
}

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

} // namespace

char* copyText(const char* a) { return compose({a}); }
char* cat(const char* a, const char* b) { return compose({a, b}); }
char* cat3(const char* a, const char* b, const char* c) { return compose({a, b, c}); }
char* cat4(const char* a, const char* b, const char* c, const char* d) { return compose({a, b, c, d}); }

char* intText(int32_t n)
{
    char digits[12];
    return compose({decimal(n, digits)});
}

char* catInt(const char* a, int32_t n)
{
    char digits[12];
    return compose({a, decimal(n, digits)});
}

char* catIntCat(const char* a, int32_t n, const char* b)
{
    char digits[12];
    return compose({a, decimal(n, digits), b});
}

char* pickText(bool flag, const char* a, const char* b) { return copyText(flag ? a : b); }

void toUpper(char* text)
{
    for (; *text; ++text)
        *text = upper(*text);
}

bool equalsIgnoreCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (upper(*a) != upper(*b))
            return false;
    }
    return *a == *b;
}

void clearBuffer(char* buffer, int n) { std::memset(buffer, 0, std::size_t(n)); }
