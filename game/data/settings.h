// The six settings flags, read from and written to "SETTINGS.DAT".
#pragma once

extern bool playSound;
extern bool playMusic;
extern bool fullScreen;
extern bool showFps;
extern bool firstTime;
extern bool animateBall;

// Reads the flags and applies the screen mode; a missing file leaves the
// defaults (logged, no message box).
void loadSettingsFile();
// Writes the flags; a failure is logged and nothing else.
void saveSettingsFile();
