/*
 * Resets the platform's globals to their start values in one pass.
 */
#include "platform/platform_state.h"

#include "platform/build_config.h"
#include "platform/fps.h"
#include "platform/input_state.h"
#include "platform/log.h"
#include "platform/output_settings.h"
#include "platform/quit_request.h"
#include "platform/random_numbers.h"
#include "platform/text_helpers.h"
#include "platform/timer.h"
#include "platform/video.h"

#include <cstring>

void resetPlatformState()
{
    buildConfig = BuildConfig{};
    screenWidth = 320;
    screenHeight = 240;
    fpsCounter = FpsCounter{};
    currentInput = InputSnapshot{};
    playSound = true;
    playMusic = true;
    fullScreen = false;
    showFps = false;
    // Seed 1 gives the same state that randomState starts in.
    seedRandom(1);
    std::memset(textRing, 0, sizeof textRing);
    // With -1, the next compose call wraps to buffer 0.
    textRingIndex = -1;
    stopTimer();
    // The ticks are zeroed after the timer stops, so no tick that arrived before the stop is kept.
    tickCounter = 0;
    logger = Logger{};
    resetQuitRequest();
}
