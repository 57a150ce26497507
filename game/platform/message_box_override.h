// Where the in-game message screen can be sent instead of being shown: when
// set, messageBox (platform/message_box.h) hands its title and text here and
// returns at once. Tests use it to see what a loader would have shown, and
// play without a display uses it so that no loader waits for a key.
#pragma once

#include <cstdint>
#include <functional>

extern std::function<int32_t(const char* title, const char* text)> messageBoxOverride;
