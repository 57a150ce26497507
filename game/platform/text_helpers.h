// Short texts (messages, log lines, paths) are composed in a ring of static
// buffers, so composing costs no allocation. A result stays valid until 15
// further composing calls have been made; nested calls use one buffer each.
#pragma once

#include <cstdint>

inline constexpr int kTextRingSize = 15;
inline constexpr int kTextBufferSize = 100;

extern char textRing[kTextRingSize][kTextBufferSize];
// The buffer used last; the first composing call uses buffer 0.
extern int32_t textRingIndex;

// The empty text, for clearing names and buffers.
extern const char emptyString[1];

// Every result holds at most 99 characters; longer texts are cut there.
char* copyText(const char* a);
char* cat(const char* a, const char* b);
char* cat3(const char* a, const char* b, const char* c);
char* cat4(const char* a, const char* b, const char* c, const char* d);
char* intText(int32_t n);
char* catInt(const char* a, int32_t n);
char* catIntCat(const char* a, int32_t n, const char* b);
// The settings screen's on and off marks.
char* pickText(bool flag, const char* a, const char* b);

// Upper-cases a-z in place; every other byte stays as it is.
void toUpper(char* text);
// True when both texts are equal after upper-casing a-z.
bool equalsIgnoreCase(const char* a, const char* b);
// Zeroes the first n bytes of buffer.
void clearBuffer(char* buffer, int n);
