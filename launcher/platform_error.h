// A failure reported by the system, as the launcher shows it to the player:
// the system's error number and its description.
#pragma once

#include <string>

namespace launcher {

struct PlatformError {
    int number = 0;
    std::string description;
};

// The error for a value of errno.
PlatformError platformError(int errorNumber);

} // namespace launcher
