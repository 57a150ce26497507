// Millisecond tick count of a monotonic clock, in place of the system's
// GetTickCount. Tests replace the clock to drive time-dependent code.
// Unlike the Windows call it counts from an arbitrary point (not from system
// start), so only differences between two readings mean anything.
#pragma once

#include <cstdint>
#include <functional>

uint32_t GetTickCount();
// An empty function restores the real clock.
void setTickSource(std::function<uint32_t()> source);
