// Choosing and starting one of the eight game builds in the BIN folder.
#pragma once

#include "platform_error.h"

#include <QString>

#include <optional>
#include <string>

namespace launcher {

// Letters of the build name for each list position: position 1 takes the
// second letter, anything else the first, so that a name never lacks one.
char resolutionLetter(int resolution);           // "H" 640x480, "L" 320x240
char renderingMethodLetter(int renderingMethod); // "D" double buffering, "P" page flipping
const char* colorDepthDigits(int colorDepth);    // "16", "8"

// Starts the program with no arguments in the given working directory and
// does not wait for it.
std::optional<PlatformError> startGameBuild(const QString& program, const QString& workingDirectory);

} // namespace launcher
