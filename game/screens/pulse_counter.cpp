/*
 * Moves value_ one step in direction_, turning down at kTop and back up on reaching 0.
 */
#include "screens/pulse_counter.h"

namespace {
constexpr int32_t kTop = 20;
}

bool PulseCounter::step()
{
    value_ += direction_;
    if (value_ == kTop)
        direction_ = -1;
    if (value_ != 0)
        return false;
    direction_ = 1;
    return true;
}
