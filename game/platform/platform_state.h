// The platform's share of resetting the game to the state of a fresh process.
#pragma once

// The build and screen size, the frame-rate counter, the input snapshot, the
// output settings, the random numbers, the text ring, the timer and its
// ticks, the log and the quit request go back to their start values. The
// frame buffers, palette and font are not touched: start-up makes them and
// shutdown frees them.
void resetPlatformState();
