/*
 * Reads the platform's millisecond clock as the 32-bit tick count that GetTickCount callers
 * expect.
 */
#include "ticks.h"

#include "platform/platform.h"

uint32_t GetTickCount() { return platform().milliseconds(); }
