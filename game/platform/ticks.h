// Millisecond tick count of a monotonic clock, in place of the system's
// GetTickCount. Tests replace the clock to drive time-dependent code.
#pragma once

#include <cstdint>
#include <functional>

uint32_t GetTickCount();
// An empty function restores the real clock.
void setTickSource(std::function<uint32_t()> source);
