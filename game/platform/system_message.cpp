/*
 * Writes the message to standard error and flushes it right away.
 */
#include "system_message.h"

#include <cstdio>

void MessageBoxA(const char* text, const char* caption)
{
    std::fprintf(stderr, "%s: %s\n", caption, text);
    std::fflush(stderr);
}
