// Millisecond tick count of the platform's monotonic clock, in place of the
// system's GetTickCount. Unlike the Windows call it counts from an arbitrary
// point (not from system start), so only differences between two readings
// mean anything.
#pragma once

#include <cstdint>

uint32_t GetTickCount();
