// The clear time shown with a demo: minutes, seconds and hundredths used of
// the stage clock, marked " (100%)" when every gold piece and cup was taken.
#pragma once

#include <cstddef>
#include <cstdint>

// A one-character text comes back as "0" + text, written into buffer (at
// least 3 bytes); any other text comes back unchanged.
const char* padTwoDigits(const char* text, char* buffer);

// "0" + minutes + ":" + seconds + ":" + hundredths, two digits each after the
// first, cut to fit `size` bytes. stepsIntoSecond is 0..59, so 59 steps give 99.
void formatClearTime(int32_t secondsUsed, int32_t stepsIntoSecond, bool everyBonusTaken, char* out, std::size_t size);

struct PlayState;
// Sets the timeText of currentMap from the stage clock of the game in `s`.
void makeTimeText(const PlayState& s);
