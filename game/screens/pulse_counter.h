// The swing from 0 up to 20 and back down, one per logic step, that makes
// the logo and the credit lines pulse.
#pragma once

#include <cstdint>

class PulseCounter {
public:
    // One step up or down, turning at 20 and at 0. True in the step that
    // brings it back to 0, once every 40 steps.
    bool step();
    int32_t value() const { return value_; }

private:
    int32_t value_ = 0;
    int32_t direction_ = 1;
};
