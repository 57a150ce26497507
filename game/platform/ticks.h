// Millisecond tick count of the platform's monotonic clock, in place of the
// system's GetTickCount.
#pragma once

#include <cstdint>

uint32_t GetTickCount();
