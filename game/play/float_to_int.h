// Positions and speeds are floats, but pixels are counted in integers: every
// conversion truncates toward zero. Values outside the int32 range (a
// teleport target or a speed taken unchecked from a map file) would make the
// plain conversion undefined, so they are held at the range's ends; NaN gives 0.
#pragma once

#include <cmath>
#include <cstdint>

inline int32_t truncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^31 is exactly representable; the largest float below it is not
    // beyond INT32_MAX.
    if (value >= 2147483648.0f)
        return INT32_MAX;
    if (value <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}
