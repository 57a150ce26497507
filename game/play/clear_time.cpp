/*
 * Turns the stage clock into a clear-time text. makeTimeText works out the seconds used from the
 * map's time limit and the seconds left, and formatClearTime scales the steps into the current
 * second to hundredths and pads the seconds and hundredths to two digits.
 */
#include "play/clear_time.h"

#include "data/map.h"
#include "play/play_state.h"

#include <cstdio>
#include <cstring>

const char* padTwoDigits(const char* text, char* buffer)
{
    // Only a single character is padded; empty texts and texts of two or more characters come back
    // unchanged.
    if (std::strlen(text) != 1)
        return text;
    buffer[0] = '0';
    buffer[1] = text[0];
    buffer[2] = '\0';
    return buffer;
}

void formatClearTime(int32_t secondsUsed, int32_t stepsIntoSecond, bool everyBonusTaken, char* out, std::size_t size)
{
    // 1.6949 spreads the 60 steps of a second over 0..99.
    const auto hundredths = int64_t(stepsIntoSecond * 1.6949);
    char seconds[12], secondsPadded[3], parts[24], partsPadded[3];
    // For example, 125 seconds and 30 steps give minutes 2, seconds 5 and hundredths 50, written
    // as "02:05:50".
    std::snprintf(seconds, sizeof seconds, "%d", int(secondsUsed % 60));
    std::snprintf(parts, sizeof parts, "%lld", static_cast<long long>(hundredths));
    // A damaged map's clock can make any of these long; snprintf cuts the text to the field.
    std::snprintf(out, size, "0%d:%s:%s%s", int(secondsUsed / 60), padTwoDigits(seconds, secondsPadded),
                  padTwoDigits(parts, partsPadded), everyBonusTaken ? " (100%)" : "");
}

void makeTimeText(const PlayState& s)
{
    const Progress& progress = s.progress;
    // The subtraction is done in 64 bits so it cannot overflow, and the result is then narrowed to
    // 32 bits.
    const auto secondsUsed = int32_t(int64_t(currentMap.timeLimit) - progress.secondsLeft);
    formatClearTime(secondsUsed, progress.stepCounter, currentMap.bonusCount == progress.bonusesTaken,
                    currentMap.timeText, sizeof currentMap.timeText);
}
