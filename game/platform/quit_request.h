// Ending the game from outside: SIGTERM and SIGINT (a desktop logging out, a
// terminal's Ctrl+C) end it as the main menu's Exit does, with the settings
// and statistics saved. The signal only raises a flag; the game's own flow of
// control leaves whatever screen it is in the next time it reads its input,
// so nothing is taken down while the screen or the sound is in use.
#pragma once

// Thrown out of the screen that is running; the entry point catches it and
// shuts down.
struct QuitRequested {};

// Replaces the graphics library's own handlers, which end the process from
// inside the signal (and can deadlock on the screen lock doing so).
void installQuitSignals();

// Throws QuitRequested once a signal has come; called on every input read.
void leaveIfQuitRequested();

// Shutdown has begun: later signals no longer interrupt it.
void stopLeavingOnQuit();

// Whether a signal has come (for tests and the shutdown path).
bool quitSignalled();
// No signal yet and shutdown not begun, as at process start.
void resetQuitRequest();
